#pragma once
// The version check of a local base ("QHVERSAO.DAT" against the versions of
// this build), the writes of the version record and the conversion run. Build
// it, set Replicado, Inicializa with company, user and session, call one
// operation, destroy it; the run's locks are held until it is destroyed.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "vbnucleo/arquivos/RegVersao.h"
#include "vbnucleo/base/QHArqMarca.h"
#include "vbnucleo/registros/QHDadosInfVersao.h"
#include "vbnucleo/registros/ZVInicializador.h"

class CQHControleConversao : public CZVInicializador {
public:
    CQHControleConversao() = default;
    ~CQHControleConversao() override;
    CQHControleConversao(const CQHControleConversao&) = delete;
    CQHControleConversao& operator=(const CQHControleConversao&) = delete;

    // Fills info (VersaoBaseDados, NecessitaConversao) from the stored record.
    // 0x800407BE when a group is newer than this build; engine codes
    // | 0x80040000 (a missing file gives 0x80043EB7). When only the base
    // version differs the record is refreshed here, unless a run was cut
    // short: then a conversion is needed to finish it.
    long VerificaVersao(_REG_QH_INF_VERSAOPS* info);
    // Stores base version 5 and today as the last conversion, and brings up
    // to this build's version the groups that no conversion step rewrites
    // (their layout never changed). Creates the file when missing.
    long AtualizaArquivoVersao();
    // Stores one group version (index 0 to 7; any other index stores only
    // the dates), today as the last conversion and, when unset, as the
    // creation day. For the conversion steps.
    long GravaVersaoGrupo(int32_t indice, uint16_t versao);

    // Brings the whole base to this build's versions: check, locks, a commit
    // left by a run cut short, the newest step of each group, base version,
    // then (company base) cleaning and replication copies. A run cut short
    // anywhere leaves a mark that makes the next check ask for the run again.
    long FazConversao();

    // Works on the local replicated base instead of the company's data folder.
    bool Replicado = false;

    // Mark in the base's folder while a run is unfinished; never "QH*".
    static constexpr const char* kNomeMarcaConversao = "ZVCONVERSAO.TXT";

protected:
    long OnInicializa() override { return 0; }
    long OnFinaliza() override { return 0; }

    long MarcaArquivos();
    void MontaListaGrupos();
    long ExecutaConversoes(const REG_QH_VERSAO& versao);
    long ExecutaLimpezaDependencias();
    long CompactaArquivosReplicacao();

    // Lock numbers in the order taken; the held locks in the same order.
    std::vector<uint8_t> m_listaGrupos;
    std::vector<std::unique_ptr<CQHArqMarca>> m_marcas;

private:
    // The base's folder and its transfer folder; empty when unknown.
    std::string PastaBase() const;
    std::string PastaTransferenciaBase() const;
    // Finishes the commit of a step (or cleaner) that a run cut short.
    long ConcluiConfirmacaoPendente();
    bool ConversaoInacabada() const;

    // Opens the version file read-write (creating it), reads record 0,
    // lets altera change it and writes it back.
    long AlteraRegistroVersao(const std::function<void(REG_QH_VERSAO&)>& altera);
};
