#pragma once
// The logos the burn-in can show: three 120 x 120 camera logos and a 60 x 60 host logo, our own artwork.
namespace lx2d {
class Bitmap;
}

namespace allplugins::timecode {

// A new bitmap of the logo of the page's choice 1 to 4 (the caller deletes it); none for any other choice.
lx2d::Bitmap* logoPicture(int choice);

} // namespace allplugins::timecode
