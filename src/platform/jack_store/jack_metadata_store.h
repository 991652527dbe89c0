// JACK's metadata store, kept out of this program's JACK clients.
//
// libjack keeps the store as a Berkeley DB environment in files that every
// JACK server and client of the user on the machine shares
// (/dev/shm/jack_db-<uid>), and every server removes those files as it
// stops. The first JACK client a process opens joins the environment, and a
// client that joins while another server stops maps a region file that has
// just been removed and made anew, still empty: its first touch raises
// SIGBUS and the process dies. The user's own servers, other desktop
// sessions and CI jobs start and stop servers at any time.
//
// The program reads and writes no metadata, so its JACK clients do without
// the store: linking this library puts a db_env_create in front of libdb's
// that refuses libjack's request (libjack then runs without the store) and
// hands any other caller's on to libdb.
#pragma once

// How many of libjack's requests to open the store this process refused.
int jackMetadataStoreRefusals();
