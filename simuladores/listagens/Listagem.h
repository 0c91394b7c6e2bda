#pragma once
// The report program stand-in (VbListagens): reads the report file that the
// ERP stand-in's generator wrote for a data report, under the bare name of
// its "-E" option, from the company folders of the user's private temporary
// folder; shows it as text; and logs each run in "listagens.log" of the
// settings folder.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace listagens {

// The command line's report file name: the one "-E" option with a bare
// name ([A-Za-z0-9_.-], no ".."); "-TI" and "-TV" are accepted and
// ignored. Empty with the reason in *erro for anything else.
std::string NomeArquivo(const std::vector<std::string>& argumentos, std::string* erro);

// The file of that name in a company folder ("emp-*") of the private
// temporary folder; empty when there is none or more than one.
std::string LocalizaArquivo(const std::string& pastaTemporaria, const std::string& nome);

// One column as the "COLUNAS" lines describe it: "code/kind/width".
struct ColunaArquivo {
    uint16_t codigo = 0;
    int tipo = 1;  // 1 text, 32 money, 34 four decimals or a quantity
    int largura = 0;
    bool operator==(const ColunaArquivo&) const = default;
};

struct Listagem {
    std::string codigo;
    std::string razaoSocial;
    std::vector<ColunaArquivo> colunas;              // of the main lines' fields
    std::vector<ColunaArquivo> colunasSubordinadas;  // of the subordinate lines' (may be none)
    std::vector<std::vector<std::string>> linhas;  // "L" and "S" lines, fields after the mark
    std::vector<bool> subordinadas;
    size_t quantidadeLinhas = 0;  // lines of the file
};

// The file's contents in the generator's format; false with the reason
// when it does not start with its "RELATORIO" line.
bool Interpreta(const std::string& conteudo, Listagem* listagem, std::string* erro);

// The text shown, saved and printed, as a person reads the report: its
// title and the legal name, the column titles under the ERP's labels, one
// row per record (its subordinate records indented under it), amounts
// right-aligned, the count of records and the totals of the value columns;
// columns empty in every row are left out. Windows-1252 as in the file.
// With a width (in characters) the columns of a wider row go on to further
// lines under one another, each record a block: a window shows its amounts
// without scrolling sideways.
std::string Formata(const Listagem& listagem, size_t largura = 0);

// Windows-1252 to UTF-8, for the person reading the screen or a saved file.
std::string ParaUtf8(const std::string& texto);

// The text's lines, each cut to at most largura characters at the last
// blank before the width (a word longer than the width is cut inside).
std::vector<std::string> QuebraLinhas(const std::string& texto, size_t largura);

// What "Imprimir" writes: the report's lines as PDF pages.
std::string RelatorioPDF(const Listagem& listagem);
// The PDF's path beside the report file: its name with ".pdf" in place of
// ".tmp" (or added).
std::string CaminhoPDF(const std::string& caminhoRelatorio);
// What "Salvar" writes: the text in UTF-8, lines ended in CR LF.
std::string TextoSalvo(const Listagem& listagem);

// "<arguments> | <path> | <line count>" appended to listagens.log.
bool RegistraExecucao(const std::string& pastaConfiguracao,
                      const std::vector<std::string>& argumentos, const std::string& caminho,
                      size_t quantidadeLinhas);

}  // namespace listagens
