#pragma once

// Platform-private: whether the Wayland compositor the toolkit will talk to
// answers, asked before the toolkit starts (which would abort without one).
// Says so in one line on stderr when it does not.
bool CanOpenWaylandDisplay();
