#!/usr/bin/env node
// Removes the "resolved" download addresses from package-lock.json, so that the lock file
// pins versions and integrity hashes only and installs from whichever registry npm is set to.
'use strict';
const fs = require('fs');
const path = require('path');

const lockPath = path.resolve(process.argv[2] || 'package-lock.json');
const lock = JSON.parse(fs.readFileSync(lockPath, 'utf8'));

function strip(node) {
  if (Array.isArray(node)) { node.forEach(strip); return; }
  if (node === null || typeof node !== 'object') return;
  delete node.resolved;
  Object.values(node).forEach(strip);
}
strip(lock);
fs.writeFileSync(lockPath, JSON.stringify(lock, null, 2) + '\n');
