#pragma once
// CQHAcesso: the one data API of the system. Inicializa creates a local or a
// remote back end and every data operation is forwarded to it with the
// facade's own error record; the answer becomes a status: 0 done (perhaps with
// a warning in GetUltimoErro), negative the failure's result code (the
// system's 0x800407xx codes, record-engine numbers OR 0x80040000). Abstract:
// the class in use is CQHBufferDados.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "vbnucleo/acesso/MacrosOperacoes.h"
#include "vbnucleo/acesso/QHAcessoBase.h"
#include "vbnucleo/acesso/TiposAcesso.h"

class CQHAcesso {
public:
    // Makes an uninitialised back end: local (true) or remote (false).
    using FabricaBackEnd = std::function<std::unique_ptr<CQHAcessoBase>(bool local)>;

    CQHAcesso();
    CQHAcesso(const CQHAcesso&) = delete;
    CQHAcesso& operator=(const CQHAcesso&) = delete;
    // Deletes the back end, whose destruction finalises it; Finaliza not called.
    virtual ~CQHAcesso();

    // Replaces the back end with a new one of the kind asked and initialises
    // it with the record's company, user and session. An empty company leaves
    // the back end uninitialised and answers 0. A negative status of the back
    // end is returned unchanged; otherwise OnInicializa's.
    long Inicializa(const CQHDadosInicializa& dadosInicializa, bool local);
    // Finalises and deletes the back end; a failed finalisation is returned,
    // the back end is deleted all the same.
    long Finaliza();

    CQHDadosErro* GetUltimoErro() { return &m_ultimoErro; }
    bool EhConexaoLocal() const { return m_conexaoLocal; }

    // The nature of operation of a branch for a day (0: today) and a CFOP
    // code (the first 22 characters); builds the filter and reads it.
    virtual long LeNaturezaOperacao(uint32_t filial, uint32_t data, const std::string& codigo,
                                    CQHDadosNaturezaOperacao* natureza);

#define QH_OP(Nome, Servidor, AvisoLocal, AvisoRemoto, ...) \
    virtual long Nome(QH_PARAMETROS(__VA_ARGS__));
#include "vbnucleo/acesso/OperacoesAcesso.def"
#undef QH_OP

    // Where the back ends come from. The default makes the local and the
    // remote back end once they are linked in; tests install their own.
    // An empty function restores the default.
    static void DefineFabricaBackEnd(FabricaBackEnd fabrica);

protected:
    virtual long OnInicializa() = 0;

private:
    void Conectar(bool local);
    void Desconectar();
    // 0 for a done answer, else the status the back end left.
    long Status(int resposta) const;
    // No back end (before Inicializa, after Finaliza): a failure, nothing called.
    long SemBackEnd();

    CQHDadosErro m_ultimoErro;
    std::unique_ptr<CQHAcessoBase> m_backEnd;
    bool m_localPedido = false;
    bool m_conexaoLocal = false;
};
