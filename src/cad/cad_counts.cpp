/*
 * Counts entities in 64 bits, clamps the result to 32 bits and picks the state of the Create
 * button from two such counts. The total takes a polyface or polyline as one, while the selection
 * weighs it by faces or vertices, so a selection can count more than the total.
 */
#include "cad/cad_counts.h"

namespace veltrano {

namespace {

std::int32_t Weight(const CadDocEntity& e) {
    switch (e.type) {
    case CadEntityType::Polyface:
        return static_cast<std::int32_t>(e.faces.size());
    case CadEntityType::Polyline:
        return static_cast<std::int32_t>(e.vertices.size());
    default:
        return 1;
    }
}

} // namespace

std::int32_t TotalCadObjects(const CadDocument& doc) {
    std::int64_t n = static_cast<std::int64_t>(doc.entities().size());
    for (const auto& b : doc.blocks())
        n += static_cast<std::int64_t>(b.entities.size());
    return static_cast<std::int32_t>(std::min<std::int64_t>(n, INT32_MAX));
}

std::int32_t SelectedCadObjects(const CadDocument& doc, const std::vector<std::size_t>& selection) {
    std::int64_t n = 0;
    for (std::size_t i : selection) {
        // An index past the end of the model space adds nothing.
        if (i >= doc.entities().size()) continue;
        const CadDocEntity& e = doc.entities()[i];
        if (e.type != CadEntityType::Insert) {
            n += Weight(e);
            continue;
        }
        // An unknown block adds nothing, and an insert inside the block weighs 1.
        if (const CadDocBlock* b = doc.BlockByName(e.blockName))
            for (const auto& inner : b->entities)
                n += Weight(inner);
    }
    return static_cast<std::int32_t>(std::min<std::int64_t>(n, INT32_MAX));
}

CreateButtonState CreateButtonFor(std::int32_t selected, std::int32_t total) {
    // A selection enables the button whatever the total; with none, 10001 objects disable it.
    if (selected >= 1) return {true, 1576};
    if (total <= kCadCreateAllLimit) return {true, 1577};
    return {false, 1576};
}

} // namespace veltrano
