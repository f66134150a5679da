/*
 * Finds a component type by its exact name in one process-wide table, then constructs an instance
 * or reports the type's body traits from the row found. InstallFactoryTable fills the rows and
 * their name index together and has to run before the lookups, which find no row until then.
 */
#include "model/Factory.h"

#include "core/Report.h"

#include <string_view>
#include <unordered_map>

namespace tnw {

namespace {

// The index keys view the characters of each row's TypeName without copying them, so those strings
// must outlive the table.
struct Registry {
    std::vector<FactoryRow> Rows;
    // Type name to row, so that reading a large design looks each record up once.
    std::unordered_map<std::string_view, std::size_t> Index;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

const FactoryRow* FindRow(const std::string& typeName) {
    const Registry& r = TheRegistry();
    const auto it = r.Index.find(typeName);
    return it == r.Index.end() ? nullptr : &r.Rows[it->second];
}

} // namespace

FactoryRow PlainRow(const char* typeName, BodyTraits body) {
    return {typeName,
            [](const std::string&) -> std::unique_ptr<Component> {
                return std::make_unique<Component>();
            },
            body};
}

void InstallFactoryTable(std::vector<FactoryRow> rows) {
    Registry& r = TheRegistry();
    r.Rows = std::move(rows);
    r.Index.clear();
    // emplace keeps an existing entry, so with a repeated name the first row would win.
    for (std::size_t i = 0; i < r.Rows.size(); ++i)
        r.Index.emplace(r.Rows[i].TypeName, i);
}

const std::vector<FactoryRow>& FactoryTable() {
    return TheRegistry().Rows;
}

std::unique_ptr<Component> MakeComponent(const std::string& typeName,
                                         const std::string& instanceName) {
    if (const FactoryRow* row = FindRow(typeName)) return row->Make(instanceName);
    ReportError("This component does not exist.");
    return nullptr;
}

bool FactoryMakes(const std::string& typeName) {
    return FindRow(typeName) != nullptr;
}

const BodyTraits& BodyTraitsOf(const std::string& typeName) {
    // Static because the caller receives a reference, which must stay valid after the return.
    static const BodyTraits none;
    const FactoryRow* row = FindRow(typeName);
    return row ? row->Body : none;
}

bool IsSubDesignType(const std::string& typeName) {
    return BodyTraitsOf(typeName).LoadsAsSubDesign;
}

} // namespace tnw
