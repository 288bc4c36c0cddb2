// The pieces under the window, on the real UI definition: the checked lookup, the guarded signal
// trampolines with their log line, and the splash program's missing-image path.
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <gtkmm/label.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/tests/gui_test_support.h"
#include "app/ui/boravin.h"
#include "base/core/program_constants.h"
#include "toolkit/core/ui_definition.h"
#include "toolkit/core/ui_parts.h"
#include "toolkit/ui/ui_objects.h"

namespace boravin {
namespace {

class GuiInfrastructureTest : public testing::ProgramWindowTest {
 protected:
  void SetUp() override {
    testing::StartToolkitInProgramFolder();
    program.BuildInterface();
  }
};

TEST_F(GuiInfrastructureTest, LookupRefusesWrongClassesMissingIdsAndUnlistedObjects) {
  EXPECT_NO_THROW(program.Builder().Widget<Gtk::Label>(ui::kSimpleMessageLabel));
  // Listed, but the code asks for another class than the definition has.
  EXPECT_THROW(program.Builder().Widget<Gtk::Label>(ui::kSimpleMessageImage), UiLookupError);
  const UiObject unlisted{"quitMenuItem", "GtkMenuItem"};
  EXPECT_THROW(program.Builder().Widget<Gtk::Widget>(unlisted), UiLookupError);
  const UiObject wrongDeclaredClass{"simpleMessageLabel", "GtkButton"};
  EXPECT_THROW(program.Builder().Widget<Gtk::Widget>(wrongDeclaredClass), UiLookupError);
}

TEST_F(GuiInfrastructureTest, AFailingHandlerIsLoggedAndEndsOnlyItself) {
  // Before the main window exists, the quit handler cannot run: its error must not escape into GTK.
  ::testing::internal::CaptureStderr();
  gtk_menu_item_activate(Get<GtkMenuItem>("quitMenuItem"));
  const std::string logged = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(logged, "ERROR:Boravin:signal handler failed: a window handler ran before the main window existed\n");
  program.BuildMainWindow();
  EXPECT_TRUE(program.Window().Window().get_visible());
}

// Each object of the element and its descendants, with the class the definition gives it.
void ForEachObject(const UiElement& element, const std::function<void(const std::string&, const std::string&)>& visit) {
  const std::string* id = element.Attribute("id");
  const std::string* className = element.Attribute("class");
  if (element.tag == "object" && id != nullptr && className != nullptr) visit(*id, *className);
  for (const UiElement& child : element.children) ForEachObject(child, visit);
}

// A window is built alone when first needed: whatever it names from another part must come with it.
TEST_F(GuiInfrastructureTest, EachTopLevelObjectBuildsInAFreshBuilderWithThePartsItNames) {
  const UiDefinition definition = UiDefinition::ReadFile(kUiDefinitionFile);
  const UiParts parts(definition.root());
  for (size_t part = 0; part < parts.size(); ++part) {
    const std::string& partId = *parts.Element(part).Attribute("id");
    const std::string xml = parts.Definition(parts.WithUnbuiltNeeds(part, std::vector<bool>(parts.size(), false)));
    ::GtkBuilder* builder = gtk_builder_new();
    GError* error = nullptr;
    EXPECT_NE(gtk_builder_add_from_string(builder, xml.data(), xml.size(), &error), 0u)
        << partId << ": " << (error != nullptr ? error->message : "");
    g_clear_error(&error);
    ForEachObject(parts.Element(part), [&](const std::string& id, const std::string& className) {
      GObject* object = gtk_builder_get_object(builder, id.c_str());
      ASSERT_NE(object, nullptr) << partId << ": " << id;
      // An accessible object is the toolkit's own kind for its widget.
      EXPECT_TRUE(g_type_is_a(G_OBJECT_TYPE(object), g_type_from_name(className.c_str())))
          << id << " is a " << G_OBJECT_TYPE_NAME(object);
    });
    GSList* objects = gtk_builder_get_objects(builder);
    for (GSList* item = objects; item != nullptr; item = item->next) {
      if (GTK_IS_WINDOW(item->data)) gtk_widget_destroy(GTK_WIDGET(item->data));
    }
    g_slist_free(objects);
    g_object_unref(builder);
  }
}

TEST_F(GuiInfrastructureTest, ADialogIsBuiltWhenFirstLookedUpWithWhatItNeedsAndItsSignalsBound) {
  program.BuildMainWindow();
  auto built = [&](const char* id) { return gtk_builder_get_object(program.Builder().gobj(), id) != nullptr; };
  EXPECT_TRUE(built("mainWindow"));
  EXPECT_TRUE(built("fileListStore")) << "the main window shows it";
  for (const char* id : {"simpleMessageDialog", "filterDialog", "wordEditDialog", "concordanceListStore"}) {
    EXPECT_FALSE(built(id)) << id << " is built at start-up";
  }
  GtkWidget* selectAll = Get<GtkWidget>("btnSelectAllPOS");
  ASSERT_NE(selectAll, nullptr);
  EXPECT_TRUE(built("filterDialog"));
  EXPECT_FALSE(built("wordEditDialog"));
  EXPECT_TRUE(g_signal_has_handler_pending(selectAll, g_signal_lookup("clicked", GTK_TYPE_BUTTON), 0, FALSE));
  EXPECT_EQ(Get<GObject>("noSuchObject"), nullptr);
}

TEST(BoravinSplash, WithoutItsImageSaysSoOnStandardOutputAndEndsWell) {
  const std::filesystem::path empty = std::filesystem::temp_directory_path() / "boravin-splash-no-image";
  std::filesystem::create_directories(empty);
  std::string program = std::string(BORAVIN_PROGRAM_DIR) + "/BoravinSplash";
  gchar* argv[] = {program.data(), nullptr};
  gchar* out = nullptr;
  gint status = -1;
  ASSERT_TRUE(g_spawn_sync(empty.c_str(), argv, nullptr, G_SPAWN_STDERR_TO_DEV_NULL, nullptr, nullptr, &out, nullptr,
                           &status, nullptr));
  const std::string printed = out;
  g_free(out);
  EXPECT_TRUE(g_spawn_check_wait_status(status, nullptr));
  EXPECT_EQ(printed.rfind("Error loading image: ", 0), 0u) << printed;
  EXPECT_EQ(printed.back(), '\n');
}

}  // namespace
}  // namespace boravin
