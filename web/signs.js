// The worked solution's sign table is wider than a phone: it scrolls inside a box of its own,
// which shows that it scrolls (its edge and the scroll bar stay visible) and takes the focus, so
// a keyboard can scroll it, named by the heading above the table.
let boxes = 0;

export function scrollableTables(root, doc = document) {
  for (const table of root.querySelectorAll('table')) {
    if (table.parentElement && table.parentElement.classList.contains('table-scroll')) {
      continue;
    }
    const box = doc.createElement('div');
    box.className = 'table-scroll';
    box.setAttribute('role', 'region');
    box.tabIndex = 0;
    let heading = table.previousElementSibling;
    while (heading && !/^H[1-6]$/.test(heading.tagName)) {
      heading = heading.previousElementSibling;
    }
    if (heading) {
      if (!heading.id) {
        heading.id = `table-heading-${++boxes}`;
      }
      box.setAttribute('aria-labelledby', heading.id);
    }
    table.replaceWith(box);
    box.append(table);
  }
}
