#pragma once

#include <wx/gdicmn.h>

// The size a picture of `picture` is shown at in a room of `room` (both in
// the same units): its own size when it fits, else the largest size of the
// same proportions that does, never smaller than one by one. Sizes are
// those of a splash picture (at most a few thousand a side); a room of any
// size, negative included, is taken.
wxSize FitPicture(const wxSize& picture, const wxSize& room);
