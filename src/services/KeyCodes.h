#pragma once
// The game's key numbers: Windows virtual-key codes, which the input
// services report (keyHit, keyDown) and input scripts name. One table for
// the whole game; letters and digits are their upper-case ASCII codes.

constexpr int KEY_BACKSPACE = 8;
constexpr int KEY_TAB = 9;
constexpr int KEY_ENTER = 13;
constexpr int KEY_SHIFT = 16;    // either Shift
constexpr int KEY_CONTROL = 17;  // either Control
constexpr int KEY_ALT = 18;      // either Alt
constexpr int KEY_PAUSE = 19;
constexpr int KEY_CAPS_LOCK = 20;
constexpr int KEY_ESCAPE = 27;
constexpr int KEY_SPACE = 32;
constexpr int KEY_PAGE_UP = 33;
constexpr int KEY_PAGE_DOWN = 34;
constexpr int KEY_END = 35;
constexpr int KEY_HOME = 36;
constexpr int KEY_LEFT = 37;
constexpr int KEY_UP = 38;
constexpr int KEY_RIGHT = 39;
constexpr int KEY_DOWN = 40;
constexpr int KEY_PRINT_SCREEN = 44;
constexpr int KEY_INSERT = 45;
constexpr int KEY_DELETE = 46;

// '0'..'9' and 'A'..'Z'.
constexpr int KEY_0 = '0';
constexpr int KEY_A = 'A', KEY_B = 'B', KEY_C = 'C', KEY_D = 'D', KEY_E = 'E', KEY_F = 'F', KEY_G = 'G',
              KEY_H = 'H', KEY_I = 'I', KEY_J = 'J', KEY_K = 'K', KEY_L = 'L', KEY_M = 'M', KEY_N = 'N',
              KEY_O = 'O', KEY_P = 'P', KEY_Q = 'Q', KEY_R = 'R', KEY_S = 'S', KEY_T = 'T', KEY_U = 'U',
              KEY_V = 'V', KEY_W = 'W', KEY_X = 'X', KEY_Y = 'Y', KEY_Z = 'Z';

constexpr int KEY_PAD_0 = 96;  // keypad digits are 96..105
constexpr int KEY_PAD_MULTIPLY = 106;
constexpr int KEY_PAD_PLUS = 107;
constexpr int KEY_PAD_MINUS = 109;
constexpr int KEY_PAD_DECIMAL = 110;
constexpr int KEY_PAD_DIVIDE = 111;
constexpr int KEY_F1 = 112;  // F1..F12 are 112..123
constexpr int KEY_F4 = 115;
constexpr int KEY_F11 = 122;  // switches full screen and window
constexpr int KEY_NUM_LOCK = 144;
constexpr int KEY_SCROLL_LOCK = 145;
constexpr int KEY_LEFT_SHIFT = 160;
constexpr int KEY_RIGHT_SHIFT = 161;
constexpr int KEY_LEFT_CONTROL = 162;
constexpr int KEY_RIGHT_CONTROL = 163;
constexpr int KEY_LEFT_ALT = 164;
constexpr int KEY_RIGHT_ALT = 165;
