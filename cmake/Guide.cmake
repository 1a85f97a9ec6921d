# Usage: cmake -DPAGE=page.md -DOUT=page.html -P Guide.cmake. Turns a walkthrough page into one that any browser shows.
find_program(CMARK cmark REQUIRED)
execute_process(COMMAND ${CMARK} --smart ${PAGE} OUTPUT_VARIABLE body COMMAND_ERROR_IS_FATAL ANY)
file(STRINGS ${PAGE} heading LIMIT_COUNT 1 REGEX "^# ")
string(REGEX REPLACE "^# " "" title "${heading}")
# The pages point at one another by their Markdown names.
string(REGEX REPLACE "href=\"([a-z-]+)\\.md" "href=\"\\1.html" body "${body}")
file(WRITE ${OUT} "<!DOCTYPE html>
<html lang=\"en\">
<head>
<meta charset=\"utf-8\">
<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">
<title>Dunmarrowfell: ${title}</title>
<style>
  body { background: #2c3145; color: #2c3145; margin: 0; font: 18px/1.55 Andika, 'Andika New Basic', sans-serif; }
  main { background: #f3e9d6; max-width: 46em; margin: 2.5em auto; padding: 1.5em 2.5em 2em; border-radius: 14px; }
  h1, h2, h3 { font-family: Vollkorn, Georgia, serif; font-weight: 600; line-height: 1.2; }
  h1 { font-size: 2.4em; border-bottom: 3px solid #e2b04f; padding-bottom: 0.2em; }
  h2 { font-size: 1.6em; margin-top: 1.8em; color: #7b5238; }
  h3 { font-size: 1.2em; margin-top: 1.5em; }
  li { margin: 0.35em 0; }
  strong { color: #c4623f; }
  a { color: #3f7478; }
  code { background: #e9dcc2; padding: 0 0.25em; border-radius: 4px; }
</style>
</head>
<body>
<main>
${body}</main>
</body>
</html>
")
