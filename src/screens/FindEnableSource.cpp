#include "screens/FindEnableSource.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/TapCheck.h"

void FindEnableSource::OnEnable() {
    // The object's path tells which traced object it was; it is put together only when debug
    // lines are printed.
    if (Log::Takes(LogLevel::Info)) Log::Info("Enabled (", ObjectPath(*gameObject()), ")");
}
