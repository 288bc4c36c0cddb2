// The pieces under the window, on the real UI definition: the checked lookup, the guarded signal
// trampolines with their log line, and the splash program's missing-image path.
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <gtkmm/label.h>

#include <filesystem>
#include <string>

#include "app/tests/gui_test_support.h"
#include "app/ui/boravin.h"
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
