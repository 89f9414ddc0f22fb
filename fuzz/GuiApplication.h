// The application object the game has while it loads pictures (metafile text needs its fonts),
// made once for a fuzz target, on the offscreen platform.
#pragma once

namespace quorvel {

void StartGuiApplication();

} // namespace quorvel
