#pragma once

#include <QByteArray>

// Generated pictures of the demo data, drawn pixel by pixel (no font or display needed).
namespace demopictures {

QByteArray ItemJpeg(int variant);          // 320 x 240, well above 1200 bytes
QByteArray AdvertisementJpeg(int variant); // 600 x 400
QByteArray TopRightBannerPng();            // 606 x 110
QByteArray StripBannerGif();               // 800 x 40, animated, looping
QByteArray BottomBannerBmp();              // 800 x 50, Windows bitmap

} // namespace demopictures
