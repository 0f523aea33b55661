#pragma once

// Every layout that can be printed.

#include "layouts/nadruk_przelewu2.h"
#include "layouts/nadruk_przelewu2b.h"
#include "layouts/nadruk_przelewu4.h"
#include "layouts/nadruk_przelewu_podatki2.h"
#include "layouts/nadruk_przelewu_podatki2b.h"
#include "layouts/nadruk_przelewu_podatki4.h"
#include "layouts/nadruk_przelewu_zus2.h"
#include "layouts/wydruk_przelewu.h"
#include "layouts/wydruk_przelewu2.h"
#include "layouts/wydruk_przelewu2b.h"
#include "layouts/wydruk_przelewu_podatki2.h"
#include "layouts/wydruk_przelewu_podatki4.h"
#include "layouts/wydruk_przelewu_zus.h"
