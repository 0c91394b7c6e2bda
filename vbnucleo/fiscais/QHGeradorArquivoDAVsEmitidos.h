#pragma once
// CQHGeradorArquivoDAVsEmitidos: the issued-DAVs file of the fiscal menu:
// D1 the establishment, D2 each DAV of the caller's list, D3 each item, D9
// the counts, signed with its EAD line. The dates only name the file; the
// caller chose the DAVs. One object serves one file.

#include <cstdint>
#include <string>

#include "vbnucleo/geradores/QHGeradorArquivo.h"
#include "vbnucleo/registros/QHDadosEmissorECF.h"
#include "vbnucleo/registros/QHDadosFilial.h"

class CLinhaRegistroPAF;
class CQHDadosPVDAV;

class CQHGeradorArquivoDAVsEmitidos : public CQHGeradorArquivo {
public:
    CQHGeradorArquivoDAVsEmitidos() = default;
    ~CQHGeradorArquivoDAVsEmitidos() override = default;
    CQHGeradorArquivoDAVsEmitidos(const CQHGeradorArquivoDAVsEmitidos&) = delete;
    CQHGeradorArquivoDAVsEmitidos& operator=(const CQHGeradorArquivoDAVsEmitidos&) = delete;

    // "DAV_Emitidos_<start>_<end>.txt" (yyyymmdd) in the destination folder.
    std::string GetNomeArquivo() override;
    // True when the file was written and signed. The printer and the list
    // are borrowed for the call. On false the cause stands in the
    // connection's last error and the previous file is untouched.
    virtual bool GerarArquivo(const CQHDadosEmissorECF& ecf, const T_Lista<CQHDadosPVDAV>& davs,
                              uint32_t dataInicial, uint32_t dataFinal);

protected:
    long OnInicializa() override;

private:
    using Linhas = CQHGeradorArquivo::Linhas;

    bool CarregarCamposD1(Linhas& linhas);
    bool CarregarCamposD2(Linhas& linhas, int dav);
    bool CarregarCamposD3(Linhas& linhas, int dav, int item);
    bool CarregarCamposD9(Linhas& linhas, int quantidadeD2, int quantidadeD3);
    bool GravarArquivo(const Linhas& linhas);
    bool Acrescenta(Linhas& linhas, const CLinhaRegistroPAF& linha);

    uint32_t m_dataInicial = 0;
    uint32_t m_dataFinal = 0;
    const CQHDadosEmissorECF* m_ecf = nullptr;
    const T_Lista<CQHDadosPVDAV>* m_davs = nullptr;
    CQHDadosFilial m_filial;
    Leiaute m_leiauteD1, m_leiauteD2, m_leiauteD3, m_leiauteD9, m_leiauteEAD;
    Leiaute m_ordemD2, m_ordemD3;
};
