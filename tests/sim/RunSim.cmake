# SPDX-License-Identifier: GPL-3.0-or-later
# Runs quorvel-sim with the given arguments (list ARGS) and leaves its exit code, output and
# error output in SIM_RESULT, SIM_OUT and SIM_ERR.
macro(run_sim)
    execute_process(COMMAND ${SIM} ${ARGN}
        RESULT_VARIABLE SIM_RESULT OUTPUT_VARIABLE SIM_OUT ERROR_VARIABLE SIM_ERR
        OUTPUT_STRIP_TRAILING_WHITESPACE)
endmacro()

# Fails unless the last run printed one JSON object holding every summary field.
function(expect_summary)
    foreach(key seed ticks level score lives lasers bricksRemaining phase levelsCompleted
                chipsReleased chipsCaught ballsLost laserShots)
        string(JSON value ERROR_VARIABLE missing GET "${SIM_OUT}" ${key})
        if(missing)
            message(FATAL_ERROR "summary lacks \"${key}\": ${SIM_OUT}")
        endif()
    endforeach()
    string(FIND "${SIM_OUT}" "\n" newline)
    if(NOT newline EQUAL -1)
        message(FATAL_ERROR "summary is not one line: ${SIM_OUT}")
    endif()
endfunction()
