#pragma once
// CLinhasBloco: the finished lines of one block of a tax-authority file, each
// followed by the file's line end, held as a few large pieces of text rather
// than a string a line, so that a block costs little more than its bytes and
// goes to the writer as a handful of parts.

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class CLinhasBloco {
public:
    // A piece takes lines until it holds this many bytes; a longer line gets
    // a piece of its own size.
    static constexpr size_t kPedaco = 64u << 10;

    explicit CLinhasBloco(std::string fim = "\r\n") : m_fim(std::move(fim)) {}

    // After the lines held.
    void Adiciona(std::string_view linha);
    // Before the lines held (a block's opening lines, made once its content
    // is known).
    void AdicionaNaFrente(std::string_view linha);
    // Moves outra's lines after these; outra is left empty.
    void Junta(CLinhasBloco* outra);
    // Drops the lines and hands their memory back.
    void Libera();

    size_t Quantidade() const { return m_quantidade; }
    bool Vazio() const { return m_quantidade == 0; }
    // The text in order, line ends included; valid until the next change.
    std::vector<std::string_view> Partes() const;

private:
    std::string m_fim;
    std::vector<std::string> m_pedacos;
    size_t m_quantidade = 0;
};
