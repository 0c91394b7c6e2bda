#pragma once
// CQHRelatorioBase: base of the data reports that feed the ERP's report
// generator. It drives the generator protocol (start, configuration, chosen
// fields, lines, column descriptions, conclusion); each report supplies its
// code, reads its data into its current-line members and turns them into
// field texts. One object per run; its connection is the remote back end,
// whose generator operations run the ERP library in the server's process.

#include <cstdint>
#include <string>
#include <vector>

#include "vbnucleo/acesso/CursorCupomFiscal.h"
#include "vbnucleo/acesso/ListasServidor.h"
#include "vbnucleo/acesso/QHBaseParaRotinas.h"
#include "vbnucleo/registros/QHDadosReg.h"
#include "vbnucleo/registros/QHFiltrosCupom.h"

class CQHDadosCupom;

class CQHRelatorioBase : public CQHBaseParaRotinas {
public:
    // Generator commands.
    enum Comando : uint32_t {
        AbreLinha = 1,
        FechaLinha = 2,
        AbreLinhaSubordinada = 3,
        FechaLinhaSubordinada = 4,
        ConcluiRelatorio = 5,
        FinalizaGerador = 6,
    };
    // Column kinds of the column descriptions.
    static constexpr uint16_t kTipoTexto = 1;
    static constexpr uint16_t kTipoValor = 32;
    static constexpr uint16_t kTipoQuantidade = 34;
    // Answer of a run that added no record.
    static constexpr long kSemDados = 99;

    CQHRelatorioBase();
    CQHRelatorioBase(const CQHRelatorioBase&) = delete;
    CQHRelatorioBase& operator=(const CQHRelatorioBase&) = delete;
    ~CQHRelatorioBase() override;

    // Stores the three texts and resets the line state; E_FAIL when the
    // object is not initialised.
    long SetParametros(const std::string& nomeArquivo, const std::string& nomeEmpresa,
                       const std::string& relatorioSelecionado);
    // The whole run: 0 done, 99 no data, else the first failure. Once the
    // generator has started, FinalizaGerador is sent on every path.
    long GeraRelatorio(const CQHDadosRegBase* filtro);

    // One column description (RepetirLinha false); the facade's status.
    long AdicionaDetalhe(uint16_t codigo, uint16_t tipo, uint16_t largura);

    std::string GetNomeArquivo() const { return m_nomeArquivo; }
    std::string GetNomeEmpresa() const { return m_nomeEmpresa; }
    std::string GetRelatorioSelecionado() const { return m_relatorioSelecionado; }
    std::string GetModulo() const { return m_modulo; }

    virtual std::string GetCodigoRelatorio() { return std::string(); }

protected:
    virtual long BuscaDados();
    virtual bool EhCampoSubordinado(uint16_t) { return false; }
    virtual long AdicionaCampo(uint16_t codigo, int32_t linha);
    virtual long AdicionaCampoSubordinado(uint16_t codigo, int32_t linha);
    virtual void OnTextoRelatorio(std::string) {}
    virtual int32_t GetQuantidadeRegistros() { return 0; }
    virtual bool ExisteLinhaSubordinada(int32_t) { return false; }
    virtual void OnPreparaRegistros() {}
    virtual long AdicionaRegistros();
    virtual long AdicionaRegistro();
    virtual long DemonstraFiltros() { return 0; }
    // The column kind of a field code in this report.
    virtual uint16_t TipoCampo(uint16_t) { return kTipoTexto; }

    // Sends the text with its width (the result not looked at) and, while
    // the line describes its columns, the description of the field.
    void AdicionaString(uint16_t codigo, const std::string& texto, uint16_t largura);
    // A code the report does not list: the empty text of width 1.
    long AdicionaVazio(uint16_t codigo);
    // The code of chosen field i; a failed question leaves 0.
    long CampoEscolhido(uint16_t indice, uint16_t* codigo);
    long Comando(uint32_t comando);
    // The codes of the chosen fields, in order; a failed question counts as 0.
    std::vector<uint16_t> CamposEscolhidos();
    long AdicionaLinhasSubordinadas();

    // The positions of the coupons of the filter, copied out of the
    // facade's list, which is freed at once.
    long BuscaPosicoesCupom(const _REG_QH_FILTRO_CUPOMPS& filtro,
                            std::vector<_REG_QH_POSICAO_CUPOMPS>* posicoes);
    // The coupon of posicoes[i] with the sub-lists of the cursor's load
    // selector, read a batch at a time. A failed read is returned as it is,
    // so a cut report never passes for a whole one; a position that yields
    // no coupon answers 0 with *cupom null. *cupom lasts until the next read.
    long LeCupom(CCursorCupomFiscal& cursor, const std::vector<_REG_QH_POSICAO_CUPOMPS>& posicoes,
                 size_t i, const CQHDadosCupom** cupom);

    template <class F>
    const F* Filtro() const {
        return static_cast<const F*>(m_filtroRelatorio);
    }

    const CQHDadosRegBase* m_filtroRelatorio = nullptr;
    uint16_t m_quantidadeCampos = 0;
    bool m_descreverCampos = false;
    bool m_descreverCamposSubordinados = false;
    bool m_utilizaLinhaSubordinada = false;
    bool m_possuiCampoSubordinado = false;
    int32_t m_linhaAtual = 0;
    int32_t m_quantidadeRegistros = 0;
    bool m_registrosPorIndice = false;
    bool m_linhaSubordinada = false;
    bool m_linhaAberta = false;

private:
    // Steps after a successful InicializaGerador; their first failure.
    long ExecutaGerador();

    std::string m_nomeArquivo;
    std::string m_nomeEmpresa;
    std::string m_relatorioSelecionado;
    std::string m_modulo;
};
