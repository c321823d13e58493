#include "screens/FindEnableSource.h"

#include "platform/core/Log.h"

void FindEnableSource::OnEnable() {
    Log::Info("Enabled");
}
