#include "link/settings_file.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include "link/gbk.h"
#include "link/settings_keys.h"
#include "protocol/gbk.h"
#include "support/file_size_limit.h"
#include "support/pty.h"

namespace {

using test_support::TempHome;

std::string read_bytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // The marker keeps a file that cannot be opened apart from an empty one when the bytes are
        // compared.
        return "<unreadable>";
    }
    const QByteArray data = file.readAll();
    return std::string(data.constData(), static_cast<std::size_t>(data.size()));
}

// ASSERT needs a function returning void, and on failure it leaves this helper but not the calling
// test.
void write_bytes(const QString& path, const std::string& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes.data(), static_cast<qint64>(bytes.size())),
              static_cast<qint64>(bytes.size()));
}

QStringList folder_entries(const QString& folder) {
    // Hidden entries are listed too, so a left-over temporary file whose name starts with a dot is
    // noticed.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

// Tests that take write permission away are meaningless for root, which ignores it.
bool permissions_apply() {
    // The effective user is the one whose rights count when a file is opened.
    return ::geteuid() != 0;
}

class SettingsFileTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(home.valid()); }

    void given(const char* utf8) { write_bytes(home.settings_path(), gbk(utf8)); }
    std::string bytes() const { return read_bytes(home.settings_path()); }
    QString read(const QString& key) const { return file.read_entry(settings_keys::section, key); }

    // Must stay ahead of `file`, whose initialiser asks it for the settings path; members are
    // built in the order they are declared.
    TempHome home;
    SettingsFile file{home.settings_path()};
};

TEST_F(SettingsFileTest, DefaultPathIsInTheHomeFolderAsItIsWhenAsked) {
    EXPECT_EQ(SettingsFile::default_path(), home.home_path() + "/kvmrop.ini");
    EXPECT_EQ(SettingsFile().path(), home.home_path() + "/kvmrop.ini");
    // While a second temporary home is in force the default path follows it, so the path must be
    // worked out at each call and not remembered from the first.
    TempHome other;
    EXPECT_EQ(SettingsFile::default_path(), other.home_path() + "/kvmrop.ini");
}

TEST_F(SettingsFileTest, AbsentFileSectionOrKeyReadsEmpty) {
    EXPECT_FALSE(file.exists());
    EXPECT_EQ(read(settings_keys::端口号), "");
    // An absent entry gives index 0, the same as a stored 0; a caller who needs the difference has
    // to look at the text.
    EXPECT_EQ(read_setting_index(file, settings_keys::端口号), 0);
    EXPECT_FALSE(QFileInfo::exists(home.settings_path()));  // reading creates nothing

    given("[其他]\r\n端口号=4\r\n");
    EXPECT_TRUE(file.exists());
    EXPECT_EQ(read(settings_keys::端口号), "");

    given("[通讯配置]\r\n波特率=3\r\n");
    EXPECT_EQ(read(settings_keys::端口号), "");
    EXPECT_EQ(read_setting_index(file, settings_keys::波特率), 3);
}

TEST_F(SettingsFileTest, NewFileHoldsTheKeysInTheOrderWritten) {
    // A vector, not a map, because the order of the writes is the thing being checked. The -1
    // shows that a negative index is stored and read back as plain text.
    const std::vector<std::pair<QString, int>> writes = {
        {settings_keys::端口号, 1},     {settings_keys::波特率, 2},  {settings_keys::数据位, 0},
        {settings_keys::停止位, 0},     {settings_keys::校验位, 1},  {settings_keys::通讯协议, 1},
        {settings_keys::modbus类型, 0}, {settings_keys::起始符, -1}, {settings_keys::BCC, 3},
    };
    for (const auto& [key, index] : writes) {
        EXPECT_TRUE(write_setting_index(file, key, index));
    }
    EXPECT_EQ(bytes(), gbk("[通讯配置]\r\n"
                           "端口号=1\r\n"
                           "波特率=2\r\n"
                           "数据位=0\r\n"
                           "停止位=0\r\n"
                           "校验位=1\r\n"
                           "通讯协议=1\r\n"
                           "modbus类型=0\r\n"
                           "起始符=-1\r\n"
                           "BCC=3\r\n"));
    for (const auto& [key, index] : writes) {
        EXPECT_EQ(read_setting_index(file, key), index) << key.toStdString();
    }
}

TEST_F(SettingsFileTest, WritingKeepsEveryOtherLineByteForByte) {
    given(
        "; 仪表通讯设置\r\n"
        "[其他]\r\n"
        "名称=甲\r\n"
        "端口号=9\r\n"
        "; 注释\r\n"
        "\r\n"
        "[通讯配置]\r\n"
        ";端口号=7\r\n"
        "端口号=5\r\n"
        "起始符=2\r\n"
        "\r\n"
        "; 末尾一节\r\n"
        "[末尾]\r\n"
        "x = 1\r\n");
    // Just the entry inside the section changes, from 5 to 1; the same key under another section
    // and the one behind a semicolon stay. The six keys that are absent go after 起始符=2 in the
    // order written, ahead of the blank line, so the comment above the next section stays with
    // that section.
    write_setting_index(file, settings_keys::端口号, 1);
    write_setting_index(file, settings_keys::波特率, 2);
    write_setting_index(file, settings_keys::数据位, 0);
    write_setting_index(file, settings_keys::停止位, 0);
    write_setting_index(file, settings_keys::校验位, 1);
    write_setting_index(file, settings_keys::通讯协议, 1);
    write_setting_index(file, settings_keys::modbus类型, 0);
    EXPECT_EQ(bytes(), gbk("; 仪表通讯设置\r\n"
                           "[其他]\r\n"
                           "名称=甲\r\n"
                           "端口号=9\r\n"
                           "; 注释\r\n"
                           "\r\n"
                           "[通讯配置]\r\n"
                           ";端口号=7\r\n"
                           "端口号=1\r\n"
                           "起始符=2\r\n"
                           "波特率=2\r\n"
                           "数据位=0\r\n"
                           "停止位=0\r\n"
                           "校验位=1\r\n"
                           "通讯协议=1\r\n"
                           "modbus类型=0\r\n"
                           "\r\n"
                           "; 末尾一节\r\n"
                           "[末尾]\r\n"
                           "x = 1\r\n"));
}

TEST_F(SettingsFileTest, RewriteReplacesOnlyTheValue) {
    // Bare LF line ends, the indent, the blanks around "=" and the missing break on the last line
    // must all survive; of the whole file only the 5 becomes 12.
    given("[通讯配置]\n  端口号 = 5\n[末尾]\nx=1");
    write_setting_index(file, settings_keys::端口号, 12);
    EXPECT_EQ(bytes(), gbk("[通讯配置]\n  端口号 = 12\n[末尾]\nx=1"));
    write_setting_index(file, settings_keys::端口号, -1);
    EXPECT_EQ(bytes(), gbk("[通讯配置]\n  端口号 = -1\n[末尾]\nx=1"));
    EXPECT_EQ(read_setting_index(file, settings_keys::端口号), -1);

    given("[通讯配置]\r\nbcc=1\r\n");  // found whatever the case, and kept as spelled
    write_setting_index(file, settings_keys::BCC, 3);
    EXPECT_EQ(bytes(), gbk("[通讯配置]\r\nbcc=3\r\n"));
}

TEST_F(SettingsFileTest, MissingSectionGoesAtTheEndAfterALastLineWithoutBreak) {
    given("[其他]\nx=1");
    // The last line gets a CR LF first, or the new section header would be glued to "x=1". Added
    // lines end in CR LF even where the file uses LF.
    write_setting_index(file, settings_keys::BCC, 2);
    EXPECT_EQ(bytes(), gbk("[其他]\nx=1\r\n[通讯配置]\r\nBCC=2\r\n"));
}

TEST_F(SettingsFileTest, MissingKeyGoesAfterTheLastEntryOfItsSection) {
    given("[通讯配置]");
    write_setting_index(file, settings_keys::BCC, 2);
    EXPECT_EQ(bytes(), gbk("[通讯配置]\r\nBCC=2\r\n"));

    given("[通讯配置]\n端口号=1\n\n[通讯配置]\n波特率=4\n");
    // With two sections of the same name the first one counts. The 4 in the second is neither
    // found nor changed, so the key is added to the first, after 端口号=1 and before the blank line.
    write_setting_index(file, settings_keys::波特率, 5);
    EXPECT_EQ(bytes(), gbk("[通讯配置]\n端口号=1\n波特率=5\r\n\n[通讯配置]\n波特率=4\n"));
}

struct LenientReadCase {
    const char* file;  // UTF-8, stored as GBK
    const char* key;
    const char* value;
};

// Does not build on SettingsFileTest, so the test makes its own home and file for every row of the
// table.
class SettingsFileLenientRead : public ::testing::TestWithParam<LenientReadCase> {};

TEST_P(SettingsFileLenientRead, ReadsAsTheWindowsProfileFunctionsDo) {
    TempHome home;
    write_bytes(home.settings_path(), gbk(GetParam().file));
    const SettingsFile file(home.settings_path());
    EXPECT_EQ(file.read_entry(settings_keys::section, QString::fromUtf8(GetParam().key)),
              QString::fromUtf8(GetParam().value));
}

// The rows fix these rules: the first matching section and the first matching key win, letter case
// is ignored, blanks around names and values go, and one pair of quotes is taken off. A line is
// split at its first "=", so "端口号=a=b" gives "a=b", and a line without "=" is no entry. A header
// counts even without its closing bracket or with text after it.
const LenientReadCase lenient_read_cases[] = {
    {"[通讯配置]\r\n端口号=3\r\n", "端口号", "3"},
    {"[通讯配置]\n端口号=3\n", "端口号", "3"},
    {"[通讯配置]\n端口号=3", "端口号", "3"},
    {"  [ 通讯配置 ]  \n\t端口号  =\t 3  \r\n", "端口号", "3"},
    {"[通讯配置]\nMODBUS类型=1\nbcc=2\n", "modbus类型", "1"},
    {"[通讯配置]\nMODBUS类型=1\nbcc=2\n", "BCC", "2"},
    {"[通讯配置]\n端口号=\n", "端口号", ""},
    {"[通讯配置]\n端口号=2.9\n", "端口号", "2.9"},
    {"[通讯配置]\n端口号=\"4\"\n", "端口号", "4"},
    {"[通讯配置]\n端口号=a=b\n", "端口号", "a=b"},
    {"[通讯配置]\n;端口号=4\n", "端口号", ""},
    {"端口号=4\n[通讯配置]\n", "端口号", ""},
    {"[通讯配置]\n端口号=4\n端口号=5\n", "端口号", "4"},
    {"[通讯配置]\n\n[通讯配置]\n端口号=5\n", "端口号", ""},
    {"[其他]\n端口号=4\n[通讯配置]\n端口号=5\n", "端口号", "5"},
    {"[通讯配置]\n端口号=4\n[其他]\n波特率=5\n", "波特率", ""},
    {"[通讯配置\n端口号=6\n", "端口号", "6"},
    {"[通讯配置] ; 注释\n端口号=6\n", "端口号", "6"},
    {"[通讯配置]\n端口号\n端口号=7\n", "端口号", "7"},
};

INSTANTIATE_TEST_SUITE_P(Table, SettingsFileLenientRead, ::testing::ValuesIn(lenient_read_cases));

TEST_F(SettingsFileTest, DamagedFileReadsWhatItCanAndKeepsTheJunkOnWrite) {
    // The explicit 13 is needed because the literal starts with a NUL and holds more of them. The
    // junk comes to a little over 2 MiB, which can still be rewritten, unlike the 5 MiB file of a
    // later test.
    std::string junk("\x00\x01\xFF\xFE\x80[\x81]\x00=\x00\r\n", 13);
    junk += std::string(2 * 1024 * 1024, '\xA1');  // one huge line of half characters
    junk += "\n\xFF\xFF\x80\x80=\x81\n";
    const std::string damaged = junk + gbk("[通讯配置]\r\n波特率=") + "\xFF\r\n" + gbk("端口号=3");
    write_bytes(home.settings_path(), damaged);

    EXPECT_EQ(read_setting_index(file, settings_keys::端口号), 3);
    // The stored value is the lone byte FF, which is no number, so the index falls back to 0.
    EXPECT_EQ(read_setting_index(file, settings_keys::波特率), 0);
    EXPECT_EQ(read(settings_keys::BCC), "");

    EXPECT_TRUE(write_setting_index(file, settings_keys::BCC, 1));
    // The file ended without a line break, so one is added before the new entry; everything ahead
    // of it, junk included, is unchanged.
    EXPECT_EQ(bytes(), damaged + "\r\nBCC=1\r\n");
    EXPECT_EQ(read_setting_index(file, settings_keys::BCC), 1);
}

TEST_F(SettingsFileTest, NulBytesAndInvalidGbkInTheSectionDoNotHideOtherKeys) {
    write_bytes(home.settings_path(), gbk("[通讯配置]\r\n") + std::string("\x00\x00\r\n", 4) +
                                          "\x81=\x81\r\n" + gbk("数据位=1\r\n"));
    EXPECT_EQ(read_setting_index(file, settings_keys::数据位), 1);
}

// A key whose last byte is a lone GBK lead byte is another key, not the one before it.
TEST_F(SettingsFileTest, KeyEndingInALoneLeadByteIsNotTheKeyWithoutIt) {
    const std::string original = gbk("[通讯配置]\r\n") + "k\x81=1\r\n";
    write_bytes(home.settings_path(), original);
    EXPECT_EQ(read("k"), "");
    // Since "k" followed by 81 is a different key, this write must add a line and not overwrite
    // the existing 1.
    EXPECT_TRUE(file.write_entry(settings_keys::section, "k", "2"));
    EXPECT_EQ(bytes(), original + "k=2\r\n");
    EXPECT_EQ(read("k"), "2");
}

TEST_F(SettingsFileTest, UnreadablePathReadsEmptyAndIsNotReplaced) {
    ASSERT_TRUE(QDir().mkdir(home.settings_path()));  // a folder where the file should be
    EXPECT_FALSE(file.exists());
    EXPECT_EQ(read(settings_keys::端口号), "");
    EXPECT_FALSE(write_setting_index(file, settings_keys::端口号, 1));
    EXPECT_EQ(file.last_write_error(), "Is a directory");
    EXPECT_TRUE(QFileInfo(home.settings_path()).isDir());
}

TEST_F(SettingsFileTest, FileWithoutReadPermissionReadsEmptyAndIsNotReplaced) {
    if (!permissions_apply()) {
        GTEST_SKIP() << "root reads every file";
    }
    given("[通讯配置]\r\n端口号=3\r\n");
    ASSERT_TRUE(QFile::setPermissions(home.settings_path(), QFileDevice::WriteOwner));
    EXPECT_TRUE(file.exists());
    EXPECT_EQ(read(settings_keys::端口号), "");
    // Replacing it would lose whatever else it holds.
    EXPECT_FALSE(write_setting_index(file, settings_keys::端口号, 1));
    EXPECT_EQ(file.last_write_error(), "Permission denied");
    QFile::setPermissions(home.settings_path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(bytes(), gbk("[通讯配置]\r\n端口号=3\r\n"));
}

TEST_F(SettingsFileTest, OversizedFileIsReadAsFarAsTheLimitButNeverRewritten) {
    const std::string head = gbk("[通讯配置]\r\n端口号=3\r\n");
    const std::string oversized = head + std::string(5 * 1024 * 1024, ';') + "\n端口号=4\n";
    write_bytes(home.settings_path(), oversized);
    EXPECT_EQ(read_setting_index(file, settings_keys::端口号), 3);
    EXPECT_FALSE(write_setting_index(file, settings_keys::端口号, 1));
    EXPECT_EQ(file.last_write_error(), "the file is over 4194304 bytes and is not rewritten");
    EXPECT_EQ(bytes(), oversized);
}

TEST_F(SettingsFileTest, MissingHomeFolderIsNotCreated) {
    const QString missing = home.home_path() + "/absent";
    SettingsFile elsewhere(missing + "/kvmrop.ini");
    EXPECT_FALSE(elsewhere.write_entry(settings_keys::section, settings_keys::端口号, "1"));
    EXPECT_EQ(elsewhere.last_write_error(), "No such file or directory");
    EXPECT_FALSE(QFileInfo::exists(missing));
    EXPECT_EQ(elsewhere.read_entry(settings_keys::section, settings_keys::端口号), "");
}

TEST_F(SettingsFileTest, ReplacementLeavesNoTemporaryFileAndKeepsPermissions) {
    given("[通讯配置]\r\n端口号=3\r\n");
    const auto permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    ASSERT_TRUE(QFile::setPermissions(home.settings_path(), permissions));
    EXPECT_TRUE(write_setting_index(file, settings_keys::端口号, 1));
    EXPECT_EQ(folder_entries(home.home_path()), QStringList{"kvmrop.ini"});
    // The mask keeps the owner, group and other bits and leaves out the 0x0700 bits, in which Qt
    // repeats the rights of the current user. An owner with read and write may come back as
    // 0x6600, which is cut to the expected 0x6000.
    EXPECT_EQ(QFile::permissions(home.settings_path()) & 0x7077, permissions);
}

TEST_F(SettingsFileTest, FailedWriteInReadOnlyFolderLeavesTheFileIntact) {
    if (!permissions_apply()) {
        GTEST_SKIP() << "root writes into every folder";
    }
    given("[通讯配置]\r\n端口号=3\r\n");
    ASSERT_TRUE(
        QFile::setPermissions(home.home_path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    EXPECT_FALSE(write_setting_index(file, settings_keys::端口号, 1));
    EXPECT_EQ(file.last_write_error(), "Permission denied");
    QFile::setPermissions(home.home_path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(bytes(), gbk("[通讯配置]\r\n端口号=3\r\n"));
    EXPECT_EQ(folder_entries(home.home_path()), QStringList{"kvmrop.ini"});
}

// A file-size limit makes the write of the new file fail part way, as a full disk would,
// and applies to root as well.
TEST_F(SettingsFileTest, WriteFailingPartWayLeavesTheFileIntact) {
    const std::string original = gbk("[通讯配置]\r\n端口号=3\r\n");
    write_bytes(home.settings_path(), original);
    bool written = true;
    {
        const test_support::FileSizeLimit limit(original.size());
        ASSERT_TRUE(limit.valid());
        written = write_setting_index(file, settings_keys::BCC, 1);
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(file.last_write_error(), "File too large");
    EXPECT_EQ(bytes(), original);
    EXPECT_EQ(folder_entries(home.home_path()), QStringList{"kvmrop.ini"});

    // The next write that succeeds leaves no reason behind.
    EXPECT_TRUE(write_setting_index(file, settings_keys::BCC, 1));
    EXPECT_EQ(file.last_write_error(), "");
}

// ---- Held writes: several entries in one replacement ----

// The entries one "确认" writes: the six choices, then the shown console's own key.
const std::vector<std::pair<QString, int>> confirm_writes = {
    {settings_keys::端口号, 1}, {settings_keys::波特率, 2}, {settings_keys::数据位, 0},
    {settings_keys::停止位, 1}, {settings_keys::校验位, 2}, {settings_keys::通讯协议, 0},
    {settings_keys::起始符, 2},
};

class SettingsFileHeldWrites : public ::testing::TestWithParam<const char*> {};

// Whatever the file held before, holding the writes gives the bytes that writing the
// entries one by one gives.
TEST_P(SettingsFileHeldWrites, GiveTheBytesOfTheSameWritesOneByOne) {
    TempHome one_by_one_home;
    TempHome held_home;
    SettingsFile one_by_one(one_by_one_home.settings_path());
    SettingsFile held(held_home.settings_path());
    if (GetParam() != nullptr) {
        write_bytes(one_by_one.path(), gbk(GetParam()));
        write_bytes(held.path(), gbk(GetParam()));
    }
    held.begin_writes();
    for (const auto& [key, index] : confirm_writes) {
        EXPECT_TRUE(write_setting_index(one_by_one, key, index));
        EXPECT_TRUE(write_setting_index(held, key, index));
    }
    EXPECT_TRUE(held.end_writes());
    EXPECT_EQ(held.last_write_error(), "");
    EXPECT_EQ(read_bytes(held.path()), read_bytes(one_by_one.path()));
}

INSTANTIATE_TEST_SUITE_P(Table, SettingsFileHeldWrites,
                         ::testing::Values(nullptr, "", "[其他]\nx=1",
                                           "[通讯配置]\n  停止位 = 0\n[末尾]\nx=1",
                                           "; 注释\r\n[通讯配置]\r\n校验位=1\r\n端口号=5\r\n\r\n"
                                           "[通讯配置]\r\n停止位=0\r\n",
                                           "[通讯配置]"));

TEST_F(SettingsFileTest, HeldWritesAreReadBackBeforeTheyReachTheFile) {
    given("[通讯配置]\r\n端口号=3\r\n");
    const std::string before = bytes();
    file.begin_writes();
    EXPECT_TRUE(write_setting_index(file, settings_keys::端口号, 7));
    EXPECT_TRUE(write_setting_index(file, settings_keys::BCC, 2));
    EXPECT_EQ(read_setting_index(file, settings_keys::端口号), 7);
    EXPECT_EQ(read_setting_index(file, settings_keys::BCC), 2);
    // An entry that cannot be stored is refused at once; the others still go in.
    EXPECT_FALSE(file.write_entry(settings_keys::section, "a=b", "1"));
    EXPECT_EQ(file.last_write_error(), "the entry cannot be stored as given");
    EXPECT_EQ(bytes(), before);
    EXPECT_TRUE(file.end_writes());
    EXPECT_EQ(bytes(), gbk("[通讯配置]\r\n端口号=7\r\nBCC=2\r\n"));

    // Nothing held: no file is made, and writes go straight in again.
    TempHome empty;
    SettingsFile absent(empty.settings_path());
    absent.begin_writes();
    EXPECT_TRUE(absent.end_writes());
    EXPECT_FALSE(QFileInfo::exists(absent.path()));
    EXPECT_TRUE(write_setting_index(file, settings_keys::BCC, 0));
    EXPECT_EQ(bytes(), gbk("[通讯配置]\r\n端口号=7\r\nBCC=0\r\n"));
}

// A file near a size limit takes a changed value of the same length but not a new key:
// one by one, the change would be in the file and the new key not.
TEST_F(SettingsFileTest, HeldWritesThatFailLeaveTheFileByteForByte) {
    std::string original = gbk("[通讯配置]\r\n停止位=0\r\n");
    original += std::string(1020 - original.size() - 2, ';') + "\r\n";
    ASSERT_EQ(original.size(), 1020u);
    write_bytes(home.settings_path(), original);
    bool written = true;
    {
        const test_support::FileSizeLimit limit(1024);
        ASSERT_TRUE(limit.valid());
        file.begin_writes();
        EXPECT_TRUE(write_setting_index(file, settings_keys::停止位, 1));
        EXPECT_TRUE(write_setting_index(file, settings_keys::校验位, 2));
        written = file.end_writes();
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(file.last_write_error(), "File too large");
    EXPECT_EQ(bytes(), original);
    EXPECT_EQ(folder_entries(home.home_path()), QStringList{"kvmrop.ini"});
    EXPECT_EQ(read_setting_index(file, settings_keys::停止位), 0);  // nothing is held after
}

TEST_F(SettingsFileTest, NamesAndValuesThatWouldBreakTheFileAreRefused) {
    given("[通讯配置]\r\n端口号=3\r\n");
    const std::string before = bytes();
    const QString section = settings_keys::section;
    EXPECT_FALSE(file.write_entry(section, settings_keys::端口号, "1\r\n波特率=9"));
    EXPECT_FALSE(file.write_entry(section, settings_keys::端口号, QString("1") + QChar(0)));
    EXPECT_FALSE(file.write_entry(section, "a=b", "1"));
    EXPECT_FALSE(file.write_entry(section, "[x]", "1"));
    EXPECT_FALSE(file.write_entry(section, ";x", "1"));
    EXPECT_FALSE(file.write_entry(section, "", "1"));
    EXPECT_FALSE(file.write_entry(section, " 端口号", "1"));
    EXPECT_FALSE(file.write_entry("a]b", "k", "1"));
    EXPECT_FALSE(file.write_entry("", "k", "1"));
    EXPECT_FALSE(file.write_entry(section, "k", QString::fromUtf8("\xF0\x9F\x98\x80")));
    EXPECT_EQ(file.last_write_error(), "the entry cannot be stored as given");
    EXPECT_EQ(bytes(), before);
    EXPECT_TRUE(file.write_entry(section, "k", ""));
    EXPECT_EQ(file.read_entry(section, "k"), "");
    EXPECT_EQ(file.read_entry(section, "K"), "");
}

}  // namespace
