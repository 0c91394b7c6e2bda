#pragma once
// Our own XML text for the recovery file: the library's printer drops CR,
// leaves control bytes raw and prints the declaration its own way, so the
// escaping and both prints (the compact digest input and the indented file)
// are made here. Bytes from 0x80 up pass through unchanged.

#include <string>
#include <string_view>

namespace tinyxml2 {
class XMLDocument;
class XMLElement;
class XMLNode;
}  // namespace tinyxml2

namespace impressaoxml {

// The five entities, "&#x%02X;" for every byte below 32, and a space at the
// start written "&#x20;" so the parser keeps leading spaces and texts of
// spaces only.
std::string Escapa(std::string_view texto);

// Tags back to back, no white space between them; an element without
// children is "<a/>". Nodes other than elements and texts are printed too,
// so a comment slipped into a file changes the digest.
std::string Compacta(const tinyxml2::XMLNode* no);

// The file: each top-level node on its own line, nested levels indented by
// four spaces, lines ending in CR LF, an element whose only child is a text
// on one line, an element without children as "<a/>". reserva: the
// expected size, so a long file is not copied over as it grows.
std::string Arquivo(const tinyxml2::XMLDocument& documento, size_t reserva = 0);

// The same prints appended to saida, for a writer that assembles a file from
// pieces printed apart: Compacta of one node and the start and end tags of
// an element with children in that print; the lines Arquivo gives a node at
// nesting level nivel, and the start-tag and end-tag lines of an element that
// Arquivo prints over several lines.
void CompactaEm(const tinyxml2::XMLNode* no, std::string& saida);
void AbreCompacto(const tinyxml2::XMLElement* e, std::string& saida);
void FechaCompacto(const tinyxml2::XMLElement* e, std::string& saida);
void IndentaEm(const tinyxml2::XMLNode* no, int nivel, std::string& saida);
void AbreLinha(const tinyxml2::XMLElement* e, int nivel, std::string& saida);
void FechaLinha(const tinyxml2::XMLElement* e, int nivel, std::string& saida);

}  // namespace impressaoxml
