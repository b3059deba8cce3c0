#pragma once

// Shows the notices of the code without widgets as message boxes and busy
// boxes. Installed once, before the first window opens.
void installNoticeBoxes();
