/*
 * Runs an AttachmentStore against real files in a "Site_pic" folder below a test workspace. The
 * tests bring files in, read and write the description string kept in a JPEG's comment, open and
 * close the XML index, and work out lists and folder names. Results are judged by what lies on
 * disk, by the strings handed back, and by the messages the scripted prompter recorded. Several
 * store methods edit the caller's string or list in place, so the tests pass named variables and
 * look at them afterwards.
 */
#include "attachment_store.h"

#include "attachment_fixture.h"
#include "file_test.h"

#include <gtest/gtest.h>

namespace {

// The base SetUp runs first, before folder is built from root. The store is constructed earlier,
// with the other members, so its PicFolder can only be given here, and it must be set before a
// test copies files or opens the index.
class AttachmentStorage : public AttachmentFolder {
protected:
  void SetUp() override {
    AttachmentFolder::SetUp();
    folder = root / "ws" / "Site_pic";
    fs::create_directories(folder);
    store.PicFolder = platform::FromPath(folder);
  }
  // Gives a path inside the folder in the same text form the store uses, so it can be compared
  // directly with the paths the store returns.
  std::string in(const std::string& name) const { return platform::FromPath(folder / name); }

  fs::path folder;
  AttachmentStore store{prompter, program};
};

}  // namespace

TEST_F(AttachmentStorage, PicturesEnterAsDescribedJpegsUnderFreeBaseNames) {
  // A PDF already holds the base name "photo". Base names are compared without their extension, so
  // the first picture becomes photo_1.jpg, although photo.jpg itself is free, and the second
  // becomes photo_2.jpg.
  WriteBytes(folder / "photo.pdf", "%PDF-1.4");
  MakePicture(sourceFile("photo.png"), 400, 300, FIF_PNG);
  MakePicture(sourceFile("photo.bmp"), 1000, 500, FIF_BMP);
  std::vector<std::string> list = {source("photo.png"), source("photo.bmp")};
  std::vector<std::pair<int, int>> steps;
  store.CopytoLocal(list, [&](int i, int last) { steps.emplace_back(i, last); });

  EXPECT_EQ(list, (std::vector<std::string>{in("photo_1.jpg"), in("photo_2.jpg")}));
  // Progress is reported before or during each file as a zero-based index and the last index, here
  // (0, 1) and (1, 1). The closing (-1, -1) marks the end of the run.
  EXPECT_EQ(steps, (std::vector<std::pair<int, int>>{{0, 1}, {1, 1}, {-1, -1}}));
  const PictureFacts first = FactsOf(folder / "photo_1.jpg"), second = FactsOf(folder / "photo_2.jpg");
  EXPECT_EQ(first.type, FIF_JPEG);
  // Both pictures end 800 wide with their proportions kept: 400 by 300 is doubled to 800 by 600,
  // and 1000 by 500 shrinks to 800 by 400.
  EXPECT_EQ(std::pair(first.width, first.height), std::pair(800, 600));
  EXPECT_EQ(std::pair(second.width, second.height), std::pair(800, 400));
  // A picture without a comment: its origin, then a one-blank description.
  EXPECT_EQ(first.comment, source("photo.png") + "; ");
  std::string comment = first.comment;
  const AttachmentMeta meta = store.convertStrToMataStruct(comment);
  EXPECT_EQ(meta.SourcePath, source("photo.png"));
  EXPECT_EQ(meta.Description, " ");
  // The comment has no third field, so all fifteen categories stay zero.
  EXPECT_EQ(meta.Categories, (std::array<std::int16_t, 15>{}));
  EXPECT_EQ(Bytes(folder / "photo.pdf"), "%PDF-1.4");
  EXPECT_TRUE(prompter.prompts().empty());
}

TEST_F(AttachmentStorage, APictureKeepsTheRestOfItsOwnComment) {
  // Only the first field, up to the ";", is replaced by the new source path; what follows it is
  // carried over unchanged into the JPEG.
  MakePicture(sourceFile("tower.png"), 80, 80, FIF_PNG, 0x808080, "old source;kept words");
  std::vector<std::string> list = {source("tower.png")};
  store.CopytoLocal(list);
  ASSERT_EQ(list, std::vector<std::string>{in("tower.jpg")});
  EXPECT_EQ(FactsOf(folder / "tower.jpg").comment, source("tower.png") + ";kept words");
}

TEST_F(AttachmentStorage, OtherFilesAreCopiedWithoutOverwritingOne) {
  WriteBytes(folder / "plan.dwg", "old drawing");
  WriteBytes(sourceFile("plan.dwg"), "new drawing");
  WriteBytes(sourceFile("notes.txt"), "notes");
  std::vector<std::string> list = {source("plan.dwg"), source("notes.txt")};
  store.CopytoLocal(list);
  // The list entries are rewritten to the copies' paths. The suffix goes before the extension, and
  // a name that is free is kept as it is.
  EXPECT_EQ(list, (std::vector<std::string>{in("plan_1.dwg"), in("notes.txt")}));
  EXPECT_EQ(Bytes(folder / "plan.dwg"), "old drawing");
  EXPECT_EQ(Bytes(folder / "plan_1.dwg"), "new drawing");
  EXPECT_EQ(Bytes(folder / "notes.txt"), "notes");
}

TEST_F(AttachmentStorage, AFailedCopyStopsAndLeavesTheRest) {
  WriteBytes(sourceFile("b.txt"), "b");
  // The missing file stands first, so its failure is what keeps b.txt from being copied. Both
  // entries keep their source paths, and one message is recorded.
  std::vector<std::string> list = {source("missing.txt"), source("b.txt")};
  store.CopytoLocal(list);
  EXPECT_EQ(list, (std::vector<std::string>{source("missing.txt"), source("b.txt")}));
  EXPECT_FALSE(fs::exists(folder / "b.txt"));
  EXPECT_EQ(prompter.texts(),
            std::vector<std::string>{"Error 75 (Path/File access error) in procedure CopytoLocal of Form frmPicView"});
}

TEST_F(AttachmentStorage, DescriptionStrings) {
  std::string empty;
  const AttachmentMeta meta = store.convertStrToMataStruct(empty);
  // An empty string is itself rewritten into three blank fields, and the fields are then read from
  // that.
  EXPECT_EQ(empty, " ; ; ");
  EXPECT_EQ(meta.SourcePath, " ");
  EXPECT_EQ(meta.Description, " ");
  // Writing the struct back is not the exact reverse: the blank third field comes out as fifteen
  // values.
  EXPECT_EQ(store.convertMetaStructToStr(meta), " ; ;" + DescriptionValues(15));

  // A string of one field (a foreign comment without ";") is read without a message.
  std::string one = "/x/a.png";
  EXPECT_EQ(store.convertStrToMataStruct(one).SourcePath, "/x/a.png");
  EXPECT_TRUE(prompter.prompts().empty());

  std::string bad = "s;d;-1\\zero\\0\\";
  // The values are read in order, so the -1 before the unreadable "zero" is kept although the type
  // mismatch is reported.
  EXPECT_EQ(store.convertStrToMataStruct(bad).Categories[0], -1);
  EXPECT_EQ(prompter.texts(), std::vector<std::string>{
                                  "Error 13 (Type mismatch) in procedure convertStrToMataStruct of Form frmPicView"});
}

// Fields count from zero. Setting the first field of an empty string adds a blank second one,
// setting field 1 of "a" appends it, and an empty field after the last ";" is dropped, so "a;b;"
// becomes "x;b".
TEST_F(AttachmentStorage, SetMetaBlockReplacesOneField) {
  struct Case {
    std::string text;
    std::int16_t field;
    const char* value;
    const char* want;
  } const cases[] = {
      {"", 0, "/p/a.png", "/p/a.png; "}, {"a;b;c\\", 0, "x", "x;b;c\\"}, {"a", 1, "d", "a;d"},
      {"a;b", 1, "z", "a;z"},            {"a;b;", 0, "x", "x;b"},
  };
  for (auto c : cases) {
    std::string text = c.text;
    store.SetMetaBlock(text, c.field, c.value);
    EXPECT_EQ(text, c.want) << c.text << " " << c.field;
  }
}

TEST_F(AttachmentStorage, SaveMetaToPictureWritesTicksAndDescription) {
  MakePicture(folder / "a.jpg", 40, 30, FIF_JPEG, 0xFFFFFF, "/src/a.png; ");
  CategoryTicks ticks{};
  ticks[0] = ticks[9] = true;
  const std::string description = "North; anchor \\ east";
  store.SaveMetaToPicture(in("a.jpg"), &description, ticks);
  // The separators of the description are written as look-alikes, so the ticks survive.
  const std::string want = "/src/a.png;North, anchor / east;-1\\" + DescriptionValues(8) + "-1\\" + DescriptionValues(5);
  EXPECT_EQ(FactsOf(folder / "a.jpg").comment, want);
  std::string back = FactsOf(folder / "a.jpg").comment;
  const AttachmentMeta meta = store.convertStrToMataStruct(back);
  EXPECT_EQ(meta.Categories[0], -1);
  EXPECT_EQ(meta.Categories[9], -1);
  EXPECT_EQ(meta.Categories[1], 0);

  // Without a description only the ticks change.
  store.SaveMetaToPicture(in("a.jpg"), nullptr, CategoryTicks{});
  EXPECT_EQ(FactsOf(folder / "a.jpg").comment, "/src/a.png;North, anchor / east;" + DescriptionValues(15));

  // A picture that is no JPEG carries no description string.
  MakePicture(folder / "b.png", 10, 10, FIF_PNG);
  // Comparing whole files shows that the PNG is not rewritten at all, not merely that it has no
  // comment.
  const std::string before = Bytes(folder / "b.png");
  store.SaveMetaToPicture(in("b.png"), &description, ticks);
  EXPECT_EQ(Bytes(folder / "b.png"), before);
}

// A run of blanks becomes one underscore, and other characters a name may not hold become _xHHHH_
// with their hexadecimal code, such as 0028 for "(". In "2 poles" the escape of the digit is
// followed by the blank's underscore, hence the two in a row. The first two paths end up with the
// same element name.
TEST_F(AttachmentStorage, IndexElementNames) {
  struct Case {
    const char* path;
    const char* element;
  } const cases[] = {
      {"/f/My  photo 1.jpg", "My_photo_1.jpg"},  // blanks compacted
      {"/f/My photo 1.jpg", "My_photo_1.jpg"},
      {"/f/site-2.dwg", "site-2.dwg"},
      {"/f/2 poles.jpg", "_x0032__poles.jpg"},  // a digit cannot begin a name
      {"/f/a(1)&b.pdf", "a_x0028_1_x0029__x0026_b.pdf"},
  };
  for (auto c : cases) {
    EXPECT_EQ(AttachmentStore::IndexElementName(c.path), c.element) << c.path;
    EXPECT_TRUE(IsXmlName(AttachmentStore::IndexElementName(c.path))) << c.path;
  }
}

TEST_F(AttachmentStorage, TheIndexKeepsDescriptionsOfEveryNameAcrossOpenings) {
  store.OpenIndex();
  EXPECT_EQ(store.XmlFile, in("pictures.XML"));
  store.AddToXML(in("My  photo 1.jpg"), "first");
  // This name gives the same element as the one before, so the second description replaces the
  // first, and both paths read it back.
  store.AddToXML(in("My photo 1.jpg"), "shared; second\nline");
  store.AddToXML(in("2 poles.jpg"), "digits");
  store.AddToXML(in("gone.pdf"), "gone");
  store.RemoveFromXML(in("gone.pdf"));
  store.CloseIndex();

  // A second store is used so that the descriptions must come from the file and not from the first
  // store's memory. The first index is closed before this one opens.
  AttachmentStore again(prompter, program);
  again.PicFolder = platform::FromPath(folder);
  again.OpenIndex();
  EXPECT_EQ(again.ReadFromXML(in("My  photo 1.jpg")), "shared; second\nline");
  EXPECT_EQ(again.ReadFromXML(in("2 poles.jpg")), "digits");
  EXPECT_EQ(again.ReadFromXML(in("gone.pdf")), "");
  EXPECT_TRUE(prompter.prompts().empty());
}

TEST_F(AttachmentStorage, AnIndexThatDoesNotParseIsNeverWrittenOver) {
  // Neither tag is closed, so parsing fails. Adding and reading then go by without effect, and
  // closing must leave these bytes as they were.
  WriteBytes(folder / "pictures.XML", "<structure><broken>");
  store.OpenIndex();
  store.AddToXML(in("a.jpg"), "lost");
  EXPECT_EQ(store.ReadFromXML(in("a.jpg")), "");
  store.CloseIndex();
  EXPECT_EQ(Bytes(folder / "pictures.XML"), "<structure><broken>");
}

TEST_F(AttachmentStorage, StripItemSplitsAndKeepsExistingFiles) {
  WriteBytes(folder / "a.jpg", "a");
  WriteBytes(folder / "c.pdf", "c");
  // Built by count, because a "\0" literal converted to a string would stop at its first character
  // and be empty.
  const std::string nul(1, '\0');
  struct Case {
    std::string text, delimiter;
    // With folderFirst the first piece is a folder set before each later name, with a single slash
    // between them; one piece alone is taken as a whole path. With keep, only pieces whose base
    // name exists in the folder remain, so b.jpg goes.
    bool keep, folderFirst;
    std::vector<std::string> want;
  } const cases[] = {
      {"/src" + nul + "a.png" + nul + "b.bmp", nul, false, true, {"/src/a.png", "/src/b.bmp"}},
      {"/src/" + nul + "a.png", nul, false, true, {"/src/a.png"}},
      {"/src/one.png", nul, false, true, {"/src/one.png"}},
      {"x;;y", ";", false, false, {"x", "", "y"}},
      // By base name: c.jpg stands for the file c.pdf; the empty piece of a trailing ";" goes.
      {in("a.jpg") + ";" + in("b.jpg") + ";" + in("c.jpg") + ";" + platform::FromPath(folder) + "/", ";", true, false,
       {in("a.jpg"), in("c.jpg")}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(store.StripItem(c.text, c.delimiter, c.keep, c.folderFirst), c.want) << c.text;
}

TEST_F(AttachmentStorage, ReportFilesListIsOneLineOfNames) {
  AttachmentStore::WriteReportFilesList(platform::FromPath(folder), {in("a.png"), in("c.png")});
  EXPECT_EQ(Bytes(folder / "ReportFilesList.txt"), "a.png;c.png;\r\n");
  // Each name is followed by ";", so splitting the line gives an empty last piece after "c.png".
  EXPECT_EQ(AttachmentStore::ReadReportFilesList(platform::FromPath(folder)), (std::vector<std::string>{"a.png", "c.png", ""}));
  AttachmentStore::WriteReportFilesList(platform::FromPath(folder), {});
  EXPECT_EQ(Bytes(folder / "ReportFilesList.txt"), "\r\n");
}

TEST_F(AttachmentStorage, TheFolderComesFromTheEscapedNameInsideTheWorkspace) {
  const std::string ws = platform::FromPath(root / "ws");
  EXPECT_EQ(AttachmentStore::AttachmentFolder("", ws, "Site"), ws + "/Site_pic");
  // The ":" and "/" of a project name are escaped as ~CL and ~SL, so the name stays a single
  // folder directly below the workspace.
  EXPECT_EQ(AttachmentStore::AttachmentFolder("", ws, "A:B/C"), ws + "/A~CLB~SLC_pic");
  // A folder given as the first argument is used as it stands, less its trailing slash; the other
  // two arguments may then be empty.
  EXPECT_EQ(AttachmentStore::AttachmentFolder(ws + "/P_BRV_picplm/", "", ""), ws + "/P_BRV_picplm");
  EXPECT_EQ(AttachmentStore::AttachmentFolder("", "", "Site"), std::nullopt);
  EXPECT_EQ(AttachmentStore::AttachmentFolder("", ws, ""), std::nullopt);
  // A folder linked out of the workspace is refused.
  fs::create_directories(root / "elsewhere");
  // The link's own path lies inside the workspace, so comparing path text would accept it; the
  // refusal depends on where the link leads.
  fs::create_directory_symlink(root / "elsewhere", root / "ws" / "Out_pic");
  EXPECT_EQ(AttachmentStore::AttachmentFolder("", ws, "Out"), std::nullopt);
}
