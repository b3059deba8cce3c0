#pragma once

// The languages offered for number formatting. The index of an entry is the
// language value stored in "locale_lang_index" (Qt 5's QLocale::Language from 0
// to 314, value 1 shown as "English/UnitedStates"), so the list keeps exactly
// this order. The texts are translated in the currency page's context.
extern const char* const kNumberLanguages[];
extern const int kNumberLanguageCount;
