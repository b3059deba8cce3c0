#pragma once

// Addresses of the maker's web pages opened from the program.
inline const char TUTORIALS_URL[] = "https://www.tillvane.net/tutorials";
inline const char USER_MANUAL_URL[] = "https://www.tillvane.net/manual";
inline const char SUPPORT_URL[] = "https://www.tillvane.net/support";
