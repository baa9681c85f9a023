/*
 * Takes labels and the language dropdown through changes of locale and reads back their words,
 * script and colour. The tests share a canvas that `Assemble` creates, and switch language either
 * directly through the static `LocalizationManager` or by taps on the dropdown. A second fixture
 * fills an asset folder with links, leaving out one font file, before the ordinary set-up runs, so
 * that labels can be checked with that face missing.
 */
#include <filesystem>

#include "engine/files/resources.h"
#include "engine/graphics/screen.h"
#include "foundation/locale/localization_manager.h"
#include "tests/ui/support/ui_test.h"
#include "ui/kit/kit.h"
#include "ui/locale/language_dropdown.h"

namespace frellow {
namespace {

class LocaleTest : public UiTest {
protected:
    void Assemble() override {
        UiTest::Assemble();
        root = Kit::CreateCanvas("Screen", CanvasOrder::kHud);
    }

    const Label& LabelOf(std::string_view name) const { return *root->Find(name)->GetInChildren<Label>(); }

    Ref<Node> root;
};

TEST_F(LocaleTest, LabelsFollowTheLanguageInWordsAndFaceUnlessGivenOtherWords) {
    Node& hidden = root->AddChild("Hidden");
    // This branch is inactive while the locale changes, so its label has to be right once it is
    // switched back on.
    const Label& name = Kit::AddLabel(hidden, "Name", "lang_name_self", Styles::kDetail);
    const Label& fixed = Kit::AddLabel(*root, "Fixed", Phrase::Fixed("lang_name_self"), Styles::kDetail);
    Label& reused = Kit::AddLabel(*root, "Reused", "lang_name_self", Styles::kDetail);
    // Words and colour set by hand outrank the key: the later change to Japanese must touch
    // neither.
    reused.SetText("42");
    reused.color = kBlack;
    hidden.SetActive(false);

    LocalizationManager::SetLocale("ja");
    hidden.SetActive(true);
    EXPECT_EQ(name.Text(), "日本語");
    EXPECT_EQ(name.Style().script, FontScript::Japanese);
    EXPECT_EQ(fixed.Text(), "lang_name_self");
    EXPECT_EQ(reused.Text(), "42");
    EXPECT_EQ(reused.color, kBlack);

    LocalizationManager::SetLocale("en");
    EXPECT_EQ(name.Text(), "English");
    EXPECT_EQ(name.Style(), Styles::kDetail);
}

TEST_F(LocaleTest, APickIsKeptAndEveryLanguageKeepsItsOwnFace) {
    auto& picker = root->Spawn<LanguageDropdownController>("Picker");
    // Moved far off its default place, the picker still has to open its list within the screen's
    // height.
    picker.GetNode().SetOffset({0, -700});
    Frames();
    Press("Language");
    EXPECT_LE(Screen::RectOf(*root->Find("Languages")).max.y, Screen::Size().y);
    Press("Language_ko");
    EXPECT_FALSE(picker.IsOpen());
    EXPECT_EQ(LabelOf("Language").Text(), "한국어");

    Press("Language");
    // Korean is the current language here, yet the other entries keep the script of their own
    // language.
    EXPECT_EQ(LabelOf("Language_ja").Style().script, FontScript::Japanese);
    EXPECT_EQ(LabelOf("Language_en").Style().script, FontScript::Latin);
    EXPECT_EQ(LabelOf("Language_en").color, kWhite);
    EXPECT_NE(LabelOf("Language_ko").color, kWhite);
    // A tap near the corner closes the list without picking: the code is still "ko" after the
    // relaunch.
    Tap(Vec2(5, 5));
    EXPECT_FALSE(picker.IsOpen());

    Relaunch();
    EXPECT_EQ(LocalizationManager::CurrentLocaleCode(), "ko");
}

/// A game whose assets lack the face of Japanese and Korean.
class MissingFontTest : public LocaleTest {
protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        const fs::path shipped = Resources::DefaultFolder();
        for (const fs::directory_entry& entry : fs::directory_iterator(shipped)) {
            // A link to `fonts` as a whole would bring the left-out file back in, so that folder
            // is made anew and filled link by link.
            if (entry.path().filename() != "fonts")
                fs::create_symlink(entry.path(), assets.Path() / entry.path().filename());
        }
        fs::create_directory(assets.Path() / "fonts");
        for (const fs::directory_entry& entry : fs::directory_iterator(shipped / "fonts")) {
            if (entry.path().filename() != "NotoSansCJK-Bold.ttc") {
                fs::create_symlink(entry.path(), assets.Path() / "fonts" / entry.path().filename());
            }
        }
        // Set before the base set-up, so that the run starts on the reduced folder.
        settings.assetFolder = assets.Path();
        LocaleTest::SetUp();
    }

    TemporaryFolder assets;
};

TEST_F(MissingFontTest, IsReportedOnceAndTheLabelsKeepTheirOwnFace) {
    const Label& before = Kit::AddLabel(*root, "Before", "lang_name_self", Styles::kDetail);
    LocalizationManager::SetLocale("ja");
    const Label& after = Kit::AddLabel(*root, "After", "lang_name_self", Styles::kDetail);
    Frames(2);
    // Korean needs the same absent file and Japanese comes round twice, yet the log may hold just
    // one line about it.
    LocalizationManager::SetLocale("ko");
    Frames(2);
    LocalizationManager::SetLocale("ja");
    Frames(2);
    // With two pictures taken, a complaint made at each drawing would be counted twice below.
    Shot(folder.Path() / "first.png");
    Shot(folder.Path() / "second.png");

    EXPECT_EQ(after.Text(), "日本語");
    EXPECT_EQ(before.Style(), Styles::kDetail);
    EXPECT_EQ(after.Style(), Styles::kDetail);
    EXPECT_EQ(Logged("[FontChanger] Font 'NotoSansCJK-Bold' (locale 'ja') not found in Resources/."), 1);
    EXPECT_EQ(Logged("not found in Resources/"), 1) << "Korean is in the same file";
    EXPECT_EQ(Logged("fonts/NotoSansCJK-Bold.ttc is missing"), 1);
}

TEST_F(LocaleTest, AnEnglishOnlyGameHidesThePickerUnlessThePlayerHasPicked) {
    LocalizationManager::ResolveFromRemoteConfig(true);
    EXPECT_FALSE(root->Spawn<LanguageDropdownController>("Picker").GetNode().IsActive());
    // The remote setting still says English only; the player's own choice is what brings the
    // picker back.
    LocalizationManager::SetLocale("fr");
    EXPECT_TRUE(root->Spawn<LanguageDropdownController>("Picker").GetNode().IsActive());
}

}  // namespace
}  // namespace frellow
