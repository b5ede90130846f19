#pragma once

#include <QByteArray>

// Generated pictures of the demo data, drawn with QPainter on images. The server has no
// QGuiApplication, so text is drawn with a small built-in stroke font instead of system fonts.
namespace demopictures {

// What an item picture shows; the demo maps each part kind to one of these.
enum class Product {
    BrakeDisc,
    BrakePads,
    BrakeCaliper,
    OilFilter,
    AirFilter,
    CabinFilter,
    FuelFilter,
    FrontShock,
    RearShock,
    TieRodEnd,
    ControlArm,
    StabiliserLink,
    WaterPump,
    Thermostat,
    Radiator,
    TimingKit,
    ClutchKit,
    EngineMount,
    GearboxMount,
    SparkPlug,
    Alternator,
    StarterMotor,
    Bulb,
    TailLamp,
    HeadGasket,
};

QByteArray ItemJpeg(Product product, int variant); // 320 x 240, well above 1200 bytes
QByteArray AdvertisementJpeg(int variant);         // 600 x 400
QByteArray TopRightBannerPng();                    // 606 x 110
QByteArray StripBannerGif();                       // 800 x 40, animated, looping
QByteArray BottomBannerBmp();                      // 600 x 40, Windows bitmap

} // namespace demopictures
