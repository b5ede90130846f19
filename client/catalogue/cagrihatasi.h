#pragma once

#include <QString>

#include <exception>

// How a failed server call is reported: a dropped connection with the connection-failure
// message, anything else with the error's own text, both as error message dialogs.
void CagriHatasiGoster(const std::exception &hata);

// The error's kind and text, "Kind: text", for the plain message box.
QString HataTuruVeMetni(const std::exception &hata);
