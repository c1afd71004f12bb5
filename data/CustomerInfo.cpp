/*
 * Defines the single global customer record of the active project.
 */
#include "data/CustomerInfo.h"

TCustomerInfo CustomerInfo_Rec;
