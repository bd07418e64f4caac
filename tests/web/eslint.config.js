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
    languageOptions: { globals: { ...globals.browser, createQuadrivia: 'readonly' } },
    rules: {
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
];
