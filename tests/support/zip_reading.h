#pragma once
// Archives read back by an independent reader, libzip; test binaries that include this link it.

#include <gtest/gtest.h>
#include <zip.h>

#include <string>
#include <vector>

// What libzip reads back: the name as stored, the bytes after decryption and inflation (CRC
// checked by libzip at the end of the data), the method, and whether the entry is encrypted.
struct ReadEntry {
    std::string name;
    std::string data;
    zip_uint32_t crc = 0;
    zip_uint16_t method = 0;
    bool encrypted = false;
};

// Reads every entry, failing the test on any error. libzip's consistency check is left off: it
// wants the uncompressed size 0 in a local header followed by a data descriptor, where the format
// written here fills it in (the header tests compare local and central headers themselves).
inline std::vector<ReadEntry> ReadWithLibzip(const std::string& archive, const char* password)
{
    std::vector<ReadEntry> entries;
    if (archive.empty()) {
        ADD_FAILURE() << "no archive to read";
        return entries;
    }
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(archive.data(), archive.size(), 0, &error);
    zip_t* zip = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    if (!zip) {
        ADD_FAILURE() << "libzip cannot open the archive: " << zip_error_strerror(&error);
        if (source)
            zip_source_free(source);
        zip_error_fini(&error);
        return entries;
    }
    if (password)
        zip_set_default_password(zip, password);
    const zip_int64_t count = zip_get_num_entries(zip, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        EXPECT_EQ(zip_stat_index(zip, i, ZIP_FL_ENC_RAW, &stat), 0);
        ReadEntry entry;
        entry.name = zip_get_name(zip, i, ZIP_FL_ENC_RAW);
        entry.crc = stat.crc;
        entry.method = stat.comp_method;
        entry.encrypted = stat.encryption_method != ZIP_EM_NONE;
        zip_file_t* file = zip_fopen_index(zip, i, 0);
        if (!file) {
            ADD_FAILURE() << "libzip cannot open " << entry.name << ": " << zip_strerror(zip);
            continue;
        }
        char buffer[65536];
        zip_int64_t n = 0;
        while ((n = zip_fread(file, buffer, sizeof buffer)) > 0)
            entry.data.append(buffer, static_cast<std::size_t>(n));
        EXPECT_EQ(n, 0) << entry.name << ": " << zip_file_strerror(file);
        EXPECT_EQ(zip_fclose(file), 0) << entry.name;
        entries.push_back(std::move(entry));
    }
    zip_close(zip);
    zip_error_fini(&error);
    return entries;
}
