# SPDX-License-Identifier: GPL-3.0-or-later
# Demo games on one seed, every timer firing checked; the run must also have really played.
# Called with -DSIM=<quorvel-sim> -DSEED=<n> -DTICKS=<n>.
include(${CMAKE_CURRENT_LIST_DIR}/RunSim.cmake)

run_sim(--demo --ticks ${TICKS} --seed ${SEED} --set "Bonus Odds=1" --check)
if(NOT SIM_RESULT EQUAL 0)
    message(FATAL_ERROR "seed ${SEED}: exit ${SIM_RESULT}\n${SIM_ERR}\n${SIM_OUT}")
endif()
expect_summary()
message(STATUS "${SIM_OUT}")

# Most of the time must have been play, not the pauses between levels or games.
string(JSON game_ticks GET "${SIM_OUT}" gameTicks)
math(EXPR least "${TICKS} * 3 / 4")
if(game_ticks LESS least)
    message(FATAL_ERROR "seed ${SEED}: only ${game_ticks} game ticks in ${TICKS}")
endif()
string(JSON levels GET "${SIM_OUT}" levelsCompleted)
string(JSON released GET "${SIM_OUT}" chipsReleased)
if(levels LESS 10 OR released LESS 1000)
    message(FATAL_ERROR "seed ${SEED}: too little happened: ${SIM_OUT}")
endif()
