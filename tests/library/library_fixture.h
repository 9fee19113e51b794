#pragma once
// A crane data folder with a small crane list and a fresh crane library for
// the library tests.
#include "cranedata/crane_config_file.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/list_files.h"
#include "library/crane_library_build.h"
#include "library/crane_library_model.h"
#include "library/crane_library_session.h"
#include "platform/text_file.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

namespace veltrano::test {

class LibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        dataDir = env.root() / "data";
        fs::create_directories(dataDir);
        craneData().DataDir = dataDir.string();
    }
    void Write(const std::string& name, const std::string& bytes) {
        ASSERT_TRUE(WriteFileAtomic(dataDir / name, bytes));
    }
    // A configuration file with just its head, and its chart index so the
    // crane list accepts it (unless told otherwise).
    void Crane(const std::string& file, std::int16_t type, bool accepted = true) {
        CraneConfigFile c;
        c.Title = file;
        c.TypeCode = type;
        c.KnownType = false;
        Write(file, WriteCraneConfig(c));
        if (accepted) Write(file.substr(0, file.size() - 4) + ".lst", "x.bin\r\n");
    }
    void List(const std::vector<ConfigListItem>& items, const std::string& name = "config.cfg") {
        Write(name, WriteConfigList(items));
    }
    CraneObjectCollection& Lib() { return craneLibraryModel().CraneLibrary; }
    // "key<owner" for each object, library order.
    std::vector<std::string> Shape() {
        std::vector<std::string> out;
        for (const auto& o : Lib())
            out.push_back(o->Key + "<" + o->OwnerKey);
        return out;
    }
    CraneObjectRef Folder(const std::string& key, const std::string& owner, const std::string& name,
                          bool expand = false) {
        auto o = std::make_shared<CraneLibraryNode>();
        o->Key = key;
        o->OwnerKey = owner;
        o->Description = name;
        o->AlwaysExpand = expand;
        EXPECT_TRUE(Lib().Add(o));
        return o;
    }
    CraneObjectRef CraneObj(const std::string& key, const std::string& owner,
                            const std::string& name, const std::string& file) {
        auto o = Folder(key, owner, name);
        o->Filename = file;
        return o;
    }
    int MessagesShown() {
        int n = 0;
        for (const auto& s : env.dialogs().shown)
            if (s.kind == "msgbox") ++n;
        return n;
    }
    std::string LastMessage() {
        const auto& shown = env.dialogs().shown;
        return shown.empty() ? std::string() : shown.back().prompt;
    }
    // Text of a node's parent, "" at the top level.
    std::string ParentText(const LibraryTree& t, const std::string& key) {
        int i = t.FindByKey(key);
        if (i == 0) return "<none>";
        int p = t.node(i).Parent;
        return p ? t.node(p).Text : "";
    }

    TestEnv env;
    fs::path dataDir;
};

} // namespace veltrano::test
