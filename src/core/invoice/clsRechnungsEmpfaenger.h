#pragma once

#include "app/clsPartei.h"

// The buyer of an invoice.
class clsRechnungsEmpfaenger : public clsPartei {};
