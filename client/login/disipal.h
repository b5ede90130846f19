#pragma once

#include "client/util/httpgetir.h"

#include <QString>

#include <functional>

// The computer's external address as the address-echo page sees it: a GET of "/ip.php" on
// the given host, retried after a one-second pause until one answers, trimmed. Blocks its
// thread, so it runs on a worker; returns empty text once the flag is raised.
QString DisIpAl(const QString &yankiSitesi, const IptalBayragi &iptal);

// Replaces the pause between two tries (tests); it gets the flag to give up on. An empty
// function restores the real pause.
void DisIpBeklemesiKur(std::function<void(int ms, const IptalBayragi &iptal)> bekleme);
