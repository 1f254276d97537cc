// A text that names a control carries one of these characters in its place,
// and the text is shown with the control's name for the device in use. Each
// default key's name is one character long, so a marked text is as long as
// the text it shows with the default keys.
#pragma once

#define ATTRACT_MARK "\x01"
#define REPEL_MARK "\x02"
#define BOMB_MARK "\x03"
#define MEOW_MARK "\x04"
