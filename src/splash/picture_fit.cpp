#include "splash/picture_fit.h"

#include <algorithm>

wxSize FitPicture(const wxSize& picture, const wxSize& room)
{
    if (picture.x <= 0 || picture.y <= 0)
        return picture;
    if (picture.x <= room.x && picture.y <= room.y)
        return picture;

    // Products of two ints, taken in long long, cannot overflow; the
    // quotients are at most the room's side, so they fit an int again.
    const long long roomWidth = std::max(room.x, 1);
    const long long roomHeight = std::max(room.y, 1);
    // The side that runs out of room first sets the scale: width over height
    // of the picture against that of the room, compared without division.
    if (roomWidth * picture.y <= roomHeight * picture.x)
    {
        const long long height = roomWidth * picture.y / picture.x;
        return wxSize(static_cast<int>(roomWidth), static_cast<int>(std::max(height, 1LL)));
    }
    const long long width = roomHeight * picture.x / picture.y;
    return wxSize(static_cast<int>(std::max(width, 1LL)), static_cast<int>(roomHeight));
}
