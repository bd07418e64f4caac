// The lint of the page's modules (web/) and of the web tests (tests/web/), run from the top of the
// tree with this file named (`npm run lint` here does it). Formatting is prettier's (.prettierrc.json).
import js from '@eslint/js';
import globals from 'globals';

export default [
  { ignores: ['tests/web/node_modules/'] },
  js.configs.recommended,
  {
    files: ['**/*.js', '**/*.mjs'],
    languageOptions: { ecmaVersion: 2022, sourceType: 'module', globals: { ...globals.node } },
    rules: {
      curly: ['error', 'all'],
      eqeqeq: ['error', 'always'],
      'no-var': 'error',
      // prettier keeps lines to 110 columns but leaves long strings and comments as they are.
      'max-len': ['error', { code: 110, ignoreUrls: true }],
      'prefer-const': 'error',
      'no-unused-vars': ['error', { args: 'after-used', caughtErrors: 'none' }],
    },
  },
  {
    // The tests run functions inside the page (page.evaluate), where the browser's names hold.
    files: ['tests/web/**/*.mjs'],
    languageOptions: { globals: { ...globals.browser } },
  },
  {
    files: ['web/**/*.js'],
    // What Safari 15.0 and Chrome 90 parse: ES2021 (no top-level await, no class fields or
    // private methods, no static blocks, no `#x in`), a module for every file.
    languageOptions: {
      ecmaVersion: 2021,
      globals: { ...globals.browser, createQuadrivia: 'readonly' },
    },
    rules: {
      // What those browsers lack of the library: named here, each with the first versions.
      'no-restricted-properties': [
        'error',
        { object: 'Object', property: 'hasOwn', message: 'Object.hasOwn: Safari 15.4, Chrome 93.' },
        { property: 'at', message: '.at(): Safari 15.4, Chrome 92.' },
        { property: 'findLast', message: 'findLast: Safari 15.4, Chrome 97.' },
        { property: 'findLastIndex', message: 'findLastIndex: Safari 15.4, Chrome 97.' },
        { property: 'toSorted', message: 'toSorted: Safari 16, Chrome 110.' },
        { property: 'toReversed', message: 'toReversed: Safari 16, Chrome 110.' },
        { property: 'toSpliced', message: 'toSpliced: Safari 16, Chrome 110.' },
        { property: 'with', message: 'Array.prototype.with: Safari 16, Chrome 110.' },
        { property: 'groupBy', message: 'groupBy: Safari 17.4, Chrome 117.' },
        { object: 'Promise', property: 'withResolvers', message: 'Promise.withResolvers: Safari 17.4.' },
      ],
      'no-restricted-globals': [
        'error',
        { name: 'structuredClone', message: 'structuredClone: Safari 15.4, Chrome 98.' },
        {
          name: 'requestIdleCallback',
          message: 'Safari has no requestIdleCallback: use it through a check.',
        },
      ],
      // A look-behind in a regular expression is a syntax error in Safari before 16.4: the
      // whole page would stop there.
      'no-restricted-syntax': [
        'error',
        {
          selector: 'Literal[regex.pattern=/\\(\\?<[=!]/]',
          message: 'No look-behind: Safari before 16.4 cannot parse it.',
        },
        {
          selector: "NewExpression[callee.name='RegExp']",
          message: 'Write regular expressions as literals, so this lint can read them.',
        },
      ],
    },
  },
  {
    // The words for a browser that cannot run the page: a classic script any browser parses.
    files: ['web/fallback.js'],
    languageOptions: { ecmaVersion: 5, sourceType: 'script' },
    rules: { 'no-var': 'off' },
  },
];
