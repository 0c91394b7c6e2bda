#pragma once
// CQHGeradorArquivoBalanca: the frame of a scale's product file. It loads the
// products of the product base and writes the prepared lines, back to back
// with no line end, to a file of the electronic-files folder. A derived
// generator turns the products into the scale's records (MontaLinhas).

#include <cstdint>
#include <string>

#include "vbnucleo/geradores/QHGeradorArquivo.h"
#include "vbnucleo/registros/QHDadosProdutoServico.h"
#include "vbnucleo/registros/T_Lista.h"

class CQHGeradorArquivoBalanca : public CQHGeradorArquivo {
public:
    // The file name is not a bare name.
    static constexpr uint32_t kMensagemNomeInvalido = 815;

    CQHGeradorArquivoBalanca();
    ~CQHGeradorArquivoBalanca() override;
    CQHGeradorArquivoBalanca(const CQHGeradorArquivoBalanca&) = delete;
    CQHGeradorArquivoBalanca& operator=(const CQHGeradorArquivoBalanca&) = delete;

    // The last accepted name in the destination folder; empty before one.
    std::string GetNomeArquivo() override;

protected:
    // Reads the products (kind "P") with their records; false with the
    // facade's cause in the connection's error record.
    bool GetDados();
    // Fills m_linhas from m_produtos (the scale's record format).
    virtual bool MontaLinhas() = 0;
    // Writes m_linhas to the named file. The name must be a bare name (no
    // folder separator, no ".."): else message 815 and nothing is written.
    // False too when the file cannot be made (the error record untouched).
    bool GravarArquivo(const std::string& nome);

    Linhas m_linhas;
    T_Lista<CQHDadosProdutoServico> m_produtos;

private:
    std::string m_nomeArquivo;
};
