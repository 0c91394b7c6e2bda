#pragma once
// Base of every generator of a fiscal or export file: the destination folder,
// CR LF lines, sorting fixed-width lines by a field layout, numbers and values
// read back from fixed-width fields, the file's MD5 and its EAD signature.

#include <cstdint>
#include <string>
#include <vector>

#include "plataforma/TiposWin.h"
#include "vbnucleo/base/QHCampoLeiaute.h"
#include "vbnucleo/registros/T_Lista.h"
#include "vbnucleo/acesso/QHBaseParaRotinas.h"

class CQHGeradorArquivo : public CQHBaseParaRotinas {
public:
    using Leiaute = T_Lista<REG_QH_CAMPO_LEIAUTE>;
    using Linhas = std::vector<std::string>;

    CQHGeradorArquivo() = default;
    CQHGeradorArquivo(const CQHGeradorArquivo&) = default;
    CQHGeradorArquivo& operator=(const CQHGeradorArquivo&) = default;
    // Finalises when initialised.
    ~CQHGeradorArquivo() override;

    // The name of the generator's output file.
    virtual std::string GetNomeArquivo() = 0;

    // Signs the file in place (an EAD last line is replaced), or with
    // companheiro writes its EAD line alone into the file's path with the
    // extension replaced by ".TXT", leaving the file unchanged. False when
    // the file cannot be read, the key is missing, the companion path would be
    // the file itself, or the result cannot be written.
    static bool GerarAssinaturaEAD(const std::string& caminho, bool companheiro);

protected:
    long OnInicializa() override { return 0; }

    static std::string NewLine() { return "\r\n"; }

    // The company's folder inside "Arquivos-Eletronicos" of the installation
    // folder, without a trailing "/"; both levels are created when missing (a
    // failed creation is left to the later file creation). Empty, with
    // nothing created, when the company code is refused.
    std::string GetDiretorioDestino();

    // Appends each line and "\r\n" to the file's content, with no other
    // conversion. Generators build their file in memory and write it whole
    // with GravaConteudo.
    static void EscreveLinhas(std::string& conteudo, const Linhas& linhas);
    // Replaces the file with the content (temporary file, fsync, rename), so
    // a failed write leaves no half file. False on failure, errno says why.
    static bool GravaConteudo(const std::string& caminho, const std::string& conteudo);

    // Sorts the lines by the sort layout's fields, each found in the line
    // where the line layout puts the field of the same number (a number the
    // line layout lacks starts after all its fields). Lines whose sort fields
    // are equal keep their order. The layouts are kept per thread for
    // ComparaOrdenacao.
    static void Ordena(const Leiaute& ordenacao, const Leiaute& leiaute, Linhas& linhas);
    // Negative, zero or positive, as strncmp over each sort field in turn,
    // negated for a descending field; a line ends at its end or first zero byte.
    static int ComparaOrdenacao(const std::string& linha1, const std::string& linha2);

    // The number of the text (the money parser's rules), truncated toward zero.
    static int64_t RecuperaNumero(const std::string& texto);
    // The value of a fixed-width field: commas are dropped and a "." marks
    // decimals; without separador the digits carry `decimais` implied decimals.
    // Truncated to 0 decimals (decimais 0), 2 (1 or 2) or left at 4.
    static CURRENCY RecuperaValor(const std::string& texto, bool separador, int32_t decimais);

    // The file's MD5 as 32 lowercase hexadecimal digits; empty when the file
    // cannot be read.
    static std::string GerarMD5Arquivo(const std::string& caminho);
};
