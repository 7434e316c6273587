# The layers of the source tree, lowest first. A folder may include only from its own layer
# and the layers before it; the core layers come before every interface layer, and a core
# folder includes no Qt header. A sub-folder is a layer of its own (concepts/framework/ui
# sits well above concepts/framework). The check runs at configure time and again whenever
# a source file changes.
set(FINOVAR_CORE_LAYERS
  resources              # the resource ids, shared by the resource scripts and the code
  platform               # files, archives, strings, paths, registry, loading, message boxes
  platform/win           # window handles, messages, resource formats
  platform/gdi           # device contexts, fonts, metafile recorder and player
  forms/values           # strings, amounts, file specifications, value arrays
  forms/richtext         # the rich text of the agent's remarks and its RTF reader and writer
  forms/stores           # text and layout stores, tables, registry keys, directories
  app/casedata           # case data and both bridge files
  withdrawal             # the withdrawal engine (reads the case data by position only)
  forms/records          # concept records and table records
  forms/output           # paragraphs, result columns and ledger tables on a page interface
  forms/binders          # the form binder and the wrappers of the outside controls
  app/core               # concept table, templates, document manager, settings
  concepts/framework     # the page composer and the calculation side of the views
  concepts/retirement
  concepts/capital
  concepts/planning      # shares the split-dollar code of concepts/capital
  concepts               # the one registration of every family's concepts
  editor/core
  app/setup
  tools
  tools/rc
  tools/ledger/core)     # the ledger runner: the run, its JSON, the comparison with a stored run
set(FINOVAR_INTERFACE_LAYERS
  platform/qt            # the window host, the painter, the resource loader
  platform/widge32       # the outside control library
  concepts/framework/ui
  concepts/retirement/ui
  concepts/capital/ui
  concepts/planning/ui
  app/ui
  editor/ui
  tools/splash
  tools/ledger)          # the finovar-ledger program (its PDF output prints through Qt)
# Headers that stand in a lower layer than their folder: the outside control library's
# messages and notifications, which its callers speak.
set(FINOVAR_LAYER_HEADERS "platform/widge32/Widge32.h=platform/win")
