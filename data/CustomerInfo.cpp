#include "CustomerInfo.h"

TCustomerInfo CustomerInfo_Rec;
