#pragma once

// Every transfer record.
#include "protocol/tsonucbilgisi.h"
#include "protocol/tsiparisdipayrinti.h"
#include "protocol/ttussonuclari.h"
#include "protocol/tmobilstok.h"
#include "protocol/tmobilstoklar.h"
#include "protocol/tmobilsepet.h"
#include "protocol/tmobilsepetler.h"
#include "protocol/tmobilcaribilgisi.h"
#include "protocol/tacilisekran.h"
#include "protocol/tacilisekranlar.h"
#include "protocol/tacilisekranlariki.h"
