#pragma once

#include <QString>

#include <atomic>
#include <memory>

using IptalBayragi = std::shared_ptr<std::atomic_bool>;

// The computer's external address as the address-echo page sees it: a GET of "/ip.php" on
// the given host, retried every second until one answers, trimmed. Blocks its thread, so it
// runs on a worker; returns empty text once the flag is raised.
QString DisIpAl(const QString &yankiSitesi, const IptalBayragi &iptal);
