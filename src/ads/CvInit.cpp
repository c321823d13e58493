/*
 * Asks the shared SDK to initialize when the component starts.
 */
#include "ads/CvInit.h"

#include "platform/services/Services.h"

void CvInit::Start() { Services::sdk().Initialize(); }
