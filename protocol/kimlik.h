#pragma once

#include <QString>

// The machine's identity as the server knows it.

QString BilgisayarAdiAl();  // host name; empty when unknown
QString KullaniciAdiAl();   // login user name, never shortened; empty when unknown
QString IcIpAl();           // first IPv4 address of the host name, "127.0.0.1" when it has none
QString MacAdresiAl();      // "AA-BB-CC-DD-EE-FF" of the first adapter that is not all zeros
QString DiskSeriNoAl();     // first physical disk's serial, upper case; throws when there is none
QString BilgisayarIdAl();   // disk serial, else adapter address, without any blank
