% Reference equiripple designs for the tests of designEquiripple.
%
% Run from the repository's top folder with GNU Octave and its signal package
% (Debian: octave, octave-signal; needed only to regenerate the table):
%
%     octave --no-gui -q tools/remez_reference.m
%
% It rewrites tests/analyzer/fir/data/remez_reference.txt. Each design is
% given here as designEquiripple takes it (tap count, band edges as fractions
% of the sample rate, one desired value and one weight per band) and handed
% to Octave's remez in its own terms: the order (taps - 1), edges relative to
% half the sample rate, and a desired value at each band edge.
%
% High-pass and band-stop designs are all of odd length: an even length
% forces a zero at half the sample rate, so a passband that reaches it cannot
% be met (the FIR design panel designs these types with an odd tap count).

pkg load signal

designs = {
  % name, taps, band edges, desired, weights
  'lowpass_64',        64, [0 0.1 0.15 0.5],              [1 0],   [1 1]
  'lowpass_65',        65, [0 0.1 0.15 0.5],              [1 0],   [1 2]
  'lowpass_default_64', 64, [0 500/44100 2000/44100 0.5], [1 0],   [1 (10^(1/20)-1)/10^(-60/20)]
  'bandpass_65',       65, [0 0.1 0.15 0.25 0.3 0.5],     [0 1 0], [10 1 10]
  'bandpass_64',       64, [0 0.1 0.15 0.25 0.3 0.5],     [0 1 0], [10 1 10]
  'bandstop_65',       65, [0 0.1 0.15 0.25 0.3 0.5],     [1 0 1], [1 10 1]
  'highpass_65',       65, [0 0.2 0.25 0.5],              [0 1],   [10 1]
  'highpass_129',     129, [0 0.05 0.08 0.5],             [0 1],   [5 1]
};

out = fopen('tests/analyzer/fir/data/remez_reference.txt', 'w');
fprintf(out, '# Equiripple reference designs made by GNU Octave''s remez (signal package).\n');
fprintf(out, '# Regenerate with: octave --no-gui -q tools/remez_reference.m\n');
fprintf(out, '# Band edges are fractions of the sample rate; one tap a line.\n');
for i = 1:rows(designs)
  [name, taps, edges, desired, weights] = designs{i, :};
  h = remez(taps - 1, 2 * edges, repelem(desired, 2), weights);
  fprintf(out, 'design %s\n', name);
  fprintf(out, 'taps %d\n', taps);
  fprintf(out, 'bands'); fprintf(out, ' %.17g', edges); fprintf(out, '\n');
  fprintf(out, 'desired'); fprintf(out, ' %.17g', desired); fprintf(out, '\n');
  fprintf(out, 'weights'); fprintf(out, ' %.17g', weights); fprintf(out, '\n');
  fprintf(out, '%.17g\n', h);
  fprintf(out, 'end\n');
end
fclose(out);
