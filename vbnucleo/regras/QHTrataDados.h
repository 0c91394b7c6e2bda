#pragma once
// CQHTrataDados: base of every business-rule class. A rule validates or
// completes a record that its caller then stores; it reads through the
// caching facade of its connection and refuses by returning false with the
// reason on the connection's last-error record: a warning (kind 0) or a
// question (kind 1) with a message number and the field number of the
// calling screen, a warning with its own text (kind 3), or an error (kind 2)
// with a negative result code and server code 1151.

#include <cstdint>
#include <string>

#include "plataforma/TiposWin.h"
#include "vbnucleo/acesso/QHBaseParaRotinas.h"
#include "vbnucleo/registros/QHDadosRegBase.h"
#include "vbnucleo/registros/QHDadosTabelaPrecoValor.h"
#include "vbnucleo/registros/QHDadosUnidadeMedida.h"

class CQHTrataDados : public CQHBaseParaRotinas {
public:
    // Server code of the rules' own errors.
    static constexpr uint32_t kServidorRegras = 1151;

    CQHTrataDados() = default;
    CQHTrataDados(const CQHTrataDados& outro) = default;
    CQHTrataDados& operator=(const CQHTrataDados& outro) = default;
    ~CQHTrataDados() override;

    // Base: not implemented (E_NOTIMPL, server code 1151).
    virtual bool ValidarGravacao(CQHDadosRegBase* registro);
    virtual bool ValidarDescontos(CQHDadosRegBase* registro, uint32_t usuario);

    // The price table to suggest for a kind ('P' or 'S'): the client's, the
    // branch master's when it uses its own tables, else the master's; 0 none.
    uint32_t GetSugestaoTabPreco(uint32_t filial, uint32_t cliente, uint8_t tipo);
    // The footer message: the branch master's when set, else the master's.
    uint32_t GetSugestaoMensagem(uint32_t filial);
    // VlrUnitarioAplicado of the facade's answer; 0 when it fails.
    CY GetPrecoUnitarioVenda(uint32_t filial, uint32_t produto, uint32_t tabelaPreco,
                             CQHDadosTabelaPrecoValor* valor);
    // Refuses (604, field 0) a quantity with more decimals than the unit has.
    bool ValidarQuantidadeDecimais(CY quantidade, CQHDadosUnidadeMedida unidade);
    bool PermiteMultiplasTabelasPreco(uint32_t filial);
    bool PermiteTrocarTabelas(uint32_t filial);

protected:
    static bool VerificaZeroUm(uint8_t valor) { return valor == 0 || valor == 1; }

    CQHDadosErro* Erro() { return GetConexoes()->GetUltimoErro(); }
    void LimpaErro() { Erro()->Limpar(); }
    // The refusals of the convention; each returns false.
    bool Aviso(uint32_t mensagem, uint16_t campo);
    bool Questionamento(uint32_t mensagem, uint16_t campo);
    bool AvisoTexto(const std::string& texto, uint16_t campo);
    bool ErroRegra(int32_t resultado, uint32_t servidor = kServidorRegras);
    // A read the rule cannot go on without failed: the fatal report with the
    // read's status and server code; ends the process.
    [[noreturn]] void FalhaFatal(long status, int32_t numero, const char* fonte, int32_t linha);

private:
    // Shared shape of the two table permissions.
    template <class Campo>
    bool PermissaoTabelas(uint32_t filial, Campo campo);
};
