/*
 * Advances a counter kept in Data, so successive instances pick successive shapes.
 */
#include "runner/MultipleShapePuck.h"

#include "flow/Data.h"

void MultipleShapePuck::Start() {
    const int n = static_cast<int>(allShapeToChooseFrom.size());
    if (n == 0) return;
    if (!Data::instance) return;
    int& counter = Data::instance->testPuckIncrement;
    int k = counter + 1;
    // Three shapes run 0, 1, 2, 0; a counter left too high by a longer list also restarts.
    if (k >= n || k < 0) k = 0;
    counter = k;
    for (int i = 0; i < n; ++i)
        if (SceneObject* s = allShapeToChooseFrom[static_cast<size_t>(i)].get()) s->SetActive(i == k);
}
