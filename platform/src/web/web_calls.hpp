// The page's side of the browser back end (web_library.js). The calls
// marked "yields" give the browser control until they return: the program
// is suspended there (asyncify) and its stack kept.
#pragma once

#include <cstdint>

extern "C" {

// Paints 640x480 RGBA pixels into the page's canvas.
void fraktal_page_present(const std::uint8_t* rgba);
// Yields: until a key arrives or `ms` milliseconds have passed (ms < 0:
// no time limit).
void fraktal_page_wait(int ms);
// Yields: lets the page handle its events and paint, then returns at once.
void fraktal_page_yield();
// Copies the keys typed since the last call, as UTF-8 text (Enter "\r",
// Backspace "\b", Escape "\x1b"), into `bytes`; returns the byte count. Keys
// that do not fit stay for the next call. The pointer over the canvas comes
// in the same stream: "\x01x,y;" a left click at screen pixel (x, y),
// "\x02x,y;" the pointer moved there, "\x03" it left the canvas.
int fraktal_page_take_keys(char* bytes, int capacity);
// Copies the keys of the link the page was opened with (#PROGRAM:KEYS), as
// fraktal_page_take_keys does its keys, for the program to replay; 0 when
// none are left.
int fraktal_page_take_replay(char* bytes, int capacity);
// The same for the link's times of day ("49012345,49013001").
int fraktal_page_take_replay_clock(char* bytes, int capacity);
// The replay is over: the program waits for the user's keys. `missing`:
// the files the replayed keys did not find, one per line (UTF-8).
void fraktal_page_replay_ended(const char* missing);
// Whether the page asked the program to end (the chooser was called up).
int fraktal_page_end_requested();
// Tells the page that the program waits for a key (1), works (0), or
// looked for a key without waiting and found none (2).
void fraktal_page_waiting(int waiting);
// Yields: writes the program folder's files to the browser's persistent
// storage; returns 0, or an errno value.
int fraktal_page_sync_files();
// Yields: the browser's quota and what is used of it, in bytes; returns 0
// when the browser cannot tell.
int fraktal_page_storage_estimate(double* quota, double* usage);
// What the program's files may take of the tab's memory, and what they
// take now, in bytes.
void fraktal_page_memory(double* budget, double* used);
// 1 when this tab holds the program's folder for the run (or the browser
// has no locks to tell), 0 when another tab of the browser runs the program.
int fraktal_page_folder_held();
// The program has ended with this status.
void fraktal_page_program_ended(int status);
// What the program shows (UTF-8), for the page's heading and title.
void fraktal_page_title(const char* utf8);
// Long work: its bar and label (UTF-8) below the canvas; active 0 hides it.
void fraktal_page_progress(int active, double fraction, const char* utf8Label);
// Whether the page follows the pointer over the canvas (a point question
// waits).
void fraktal_page_follow_pointer(int follow);
}
