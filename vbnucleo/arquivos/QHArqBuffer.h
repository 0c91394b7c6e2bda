#pragma once
// Base of the file buffers: the record files of one file group of a local
// base, opened together in one mode under one selection of names (plain, a
// day, a month or a sequence number) and closed together. Takes no lock: a
// writer holds the folder lock that Arquivos.GetDiretorioMarca names.

#include <cstdint>
#include <span>
#include <string>

#include "plataforma/IdentidadeArquivo.h"
#include "vbnucleo/arquivos/QHArquivos.h"
#include "vbnucleo/base/QHArqDyn.h"
#include "vbnucleo/base/QHArqEx.h"
#include "vbnucleo/registros/ZVInicializador.h"

class CQHArqBuffer : public CZVInicializador {
public:
    CQHArqBuffer() = default;
    // The derived class finalises (and so closes) before this runs.
    ~CQHArqBuffer() override = default;
    CQHArqBuffer(const CQHArqBuffer&) = delete;
    CQHArqBuffer& operator=(const CQHArqBuffer&) = delete;

    // Statuses: 0, a system code or an engine code | 0x80040000.
    virtual long AbrirSequencia(int32_t sequencia, uint16_t tamanho, char modo);
    virtual long AbrirPeriodo(int32_t periodo, char modo, bool dia);
    virtual long Abrir(char modo);
    // Closes every file; the selection and the mode are kept.
    virtual long Fechar();
    // 1 when the file of the first bit of mascara (in the class's own order)
    // exists, else 0; needs no opening and creates nothing.
    virtual int ExisteArquivo(uint64_t mascara, int32_t periodo, bool dia);
    virtual int ExisteArquivoSequencia(uint64_t mascara, int32_t sequencia, uint16_t tamanho);

    bool EstaAberto() const { return Aberto; }

    // Between two writes of one selection by the same owner: writes the
    // written files through to the disk as Fechar does, but keeps them open
    // with their share locks let go, so that other writers (under the folder
    // lock) may open them meanwhile. Here: Fechar.
    virtual long Suspende();
    // Under the folder lock again: takes the share locks back when every
    // file is still the one on disk under its name; otherwise, or when a
    // lock is refused, closes them all, so that the next opening opens the
    // files afresh. Drops the read windows either way. Here: nothing.
    virtual long Retoma();

    // Files of the local replicated base instead of the company's data
    // folder; set before Inicializa (which clears it when it re-initialises).
    bool Replicado = false;
    // Files of the base's transfer folder, for the classes that honour it;
    // set after Inicializa.
    bool Transferencia = false;
    // Opens only files that exist, never making a missing one (readers that
    // must leave the base as they found it, such as the data-file check).
    bool SemCriacao = false;
    CQHArquivos Arquivos;

protected:
    using GetterCaminho = std::string (CQHArquivos::*)(bool, bool) const;

    // One file of a group: a record file (registros) or a text file (textos).
    struct ArquivoDoGrupo {
        CQHArqEx* registros;
        CQHArqDynEx* textos;
        GetterCaminho caminho;
        uint32_t tamanhoRegistro;
        uint64_t bit;
    };

    long OnInicializa() override;
    long OnFinaliza() override;

    virtual long OnAbrir() = 0;
    virtual long OnFechar() = 0;
    virtual long AbreArquivoTexto(CQHArqDynEx* arquivo, const std::string& nome);
    virtual long AbreArquivo(CQHArqEx* arquivo, const std::string& nome, uint32_t tamanhoRegistro);
    virtual long FechaArquivoTexto(CQHArqDynEx* arquivo);
    virtual long FechaArquivo(CQHArqEx* arquivo);
    virtual int ExisteNomeArquivo(const std::string& nome, int32_t periodo, bool dia);
    virtual int ExisteNomeArquivoSequencia(const std::string& nome, int32_t sequencia,
                                           uint16_t tamanho);

    // The protocol the classes share: open in order (first failure returned),
    // close in order, test the first file whose bit is in mascara (with the
    // period when porPeriodo, else the plain name).
    long AbreGrupo(std::span<const ArquivoDoGrupo> grupo, bool transferencia);
    // A writer's close first writes the files it wrote through to the disk
    // at once, with extra (a file outside the group, left open) among them.
    long FechaGrupo(std::span<const ArquivoDoGrupo> grupo, CQHArqEx* extra = nullptr);
    int ExisteNoGrupo(std::span<const ArquivoDoGrupo> grupo, uint64_t mascara, int32_t periodo,
                      bool dia, bool transferencia, bool porPeriodo);
    // Suspende and Retoma over a group (and extra, a file outside it).
    long SuspendeGrupo(std::span<const ArquivoDoGrupo> grupo, CQHArqEx* extra);
    long RetomaGrupo(std::span<const ArquivoDoGrupo> grupo, CQHArqEx* extra);
    // Drops the read window of every record file, so that the next read of
    // a group reopened on the same names sees the files as they are then.
    static void EsqueceJanelas(std::span<const ArquivoDoGrupo> grupo);

    // The name of a file under the current selection.
    std::string MontaNome(const std::string& nome) const;

    bool Aberto = false;
    bool PeriodoDia = false;
    int32_t Periodo = 0;
    int32_t Sequencia = 0;
    uint16_t TamanhoSequencia = 0;
    char Modo = 'L';

private:
    long AbreSelecao();
    static ArquivoPosix* ArquivoAbertoDe(const ArquivoDoGrupo& a);
    // True when each open file of the group is the file under its name now.
    bool MesmosArquivos(std::span<const ArquivoDoGrupo> grupo);
    // The folder of the suspended files as it was then, and when that was:
    // an unchanged folder had no file renamed, removed or created in it.
    std::string pastaSuspensa_;
    IdentidadeArquivo identidadePasta_;
    int64_t momentoSuspensaoNs_ = 0;
    // Writes the group's written files through to the disk at once, their
    // waits overlapping; the closes that follow find nothing left to flush.
    static void DescarregaJuntos(std::span<const ArquivoDoGrupo> grupo, CQHArqEx* extra);
};
